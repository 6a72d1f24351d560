#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "image/opened_picture.h"

namespace tessellum {
namespace {

// A packed DIB as programs put one on the clipboard, built field by field.
class Dib {
 public:
  Dib(int headerSize, int width, int height, int bits, int compression) {
    U32(static_cast<std::uint32_t>(headerSize));
    U32(static_cast<std::uint32_t>(width));
    U32(static_cast<std::uint32_t>(height));
    U16(1);
    U16(static_cast<std::uint16_t>(bits));
    U32(static_cast<std::uint32_t>(compression));
    for (int i = 0; i < 5; ++i) U32(0);
    bytes_.resize(static_cast<std::size_t>(headerSize), 0);
  }
  void Put32At(std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes_[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  void U32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  }
  void U16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void Byte(std::uint8_t v) { bytes_.push_back(v); }
  void PadRow() {
    while ((bytes_.size() - rowStart_) % 4) bytes_.push_back(0);
    rowStart_ = bytes_.size();
  }
  void StartRows() { rowStart_ = bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t rowStart_ = 0;
};

// Blue, green, red of the pixel at (x, y) from the top.
std::vector<int> Bgr(const Image& picture, int x, int y) {
  const std::uint8_t* p = picture.Row(y) + 4 * x;
  return {p[0], p[1], p[2]};
}

TEST(OpenedPicture, A24BitBottomUpDibKeepsItsRowsTheRightWayUp) {
  Dib dib(40, 3, 2, 24, 0);
  dib.StartRows();
  // The bottom row first: red, green, blue; then the top row: white, black, grey.
  for (auto [b, g, r] : {std::array{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}) dib.Byte(b), dib.Byte(g), dib.Byte(r);
  dib.PadRow();
  for (auto [b, g, r] : {std::array{255, 255, 255}, {0, 0, 0}, {128, 128, 128}}) dib.Byte(b), dib.Byte(g), dib.Byte(r);
  dib.PadRow();
  PictureProblem problem;
  const auto picture = PictureOfPackedDib(dib.Bytes(), problem);
  ASSERT_TRUE(picture);
  EXPECT_EQ(problem, PictureProblem::kNone);
  ASSERT_EQ(picture->BitsPerPixel(), 32);
  EXPECT_EQ(Bgr(*picture, 0, 0), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(Bgr(*picture, 2, 0), (std::vector<int>{128, 128, 128}));
  EXPECT_EQ(Bgr(*picture, 0, 1), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(Bgr(*picture, 2, 1), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(picture->Row(1)[3], 255);
}

// Masks after a 40-byte header, in an order that is not the usual one, and rows from the top.
TEST(OpenedPicture, BitfieldsAfterTheHeaderAndTopDownRows) {
  Dib dib(40, 1, 2, 32, 3);
  dib.U32(0x000000FF);  // red in the low byte
  dib.U32(0x0000FF00);
  dib.U32(0x00FF0000);  // blue in the third
  dib.StartRows();
  dib.U32(0x00336699);  // top: red 0x99, green 0x66, blue 0x33
  dib.U32(0x00000010);  // bottom
  auto bytes = dib.Bytes();
  // A negative height: the first row is the top one.
  const std::int32_t minusTwo = -2;
  for (int k = 0; k < 4; ++k) bytes[8 + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(minusTwo) >> (8 * k));
  PictureProblem problem;
  const auto picture = PictureOfPackedDib(bytes, problem);
  ASSERT_TRUE(picture);
  EXPECT_EQ(Bgr(*picture, 0, 0), (std::vector<int>{0x33, 0x66, 0x99}));
  EXPECT_EQ(Bgr(*picture, 0, 1), (std::vector<int>{0, 0, 0x10}));
}

// A V5 header's alpha counts only when some pixel is not fully clear; then it is laid over white.
TEST(OpenedPicture, AlphaOfAV5HeaderIsLaidOverWhiteWhenThePictureHasIt) {
  for (bool withAlpha : {true, false}) {
    SCOPED_TRACE(withAlpha);
    Dib dib(124, 2, 1, 32, 3);
    dib.Put32At(40, 0x00FF0000);
    dib.Put32At(44, 0x0000FF00);
    dib.Put32At(48, 0x000000FF);
    dib.Put32At(52, 0xFF000000);
    dib.StartRows();
    dib.U32(withAlpha ? 0xFF0000FF : 0x000000FF);  // opaque blue, or blue with the byte left 0
    dib.U32(withAlpha ? 0x00FF0000 : 0x00FF0000);  // clear red
    PictureProblem problem;
    const auto picture = PictureOfPackedDib(dib.Bytes(), problem);
    ASSERT_TRUE(picture);
    EXPECT_EQ(Bgr(*picture, 0, 0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Bgr(*picture, 1, 0), withAlpha ? (std::vector<int>{255, 255, 255}) : (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(picture->Row(0)[7], 255);
  }
}

TEST(OpenedPicture, PaletteAndSixteenBitDibs) {
  Dib eight(40, 2, 1, 8, 0);
  eight.Put32At(32, 2);  // two colours used
  eight.U32(0x00112233);
  eight.U32(0x00AABBCC);
  eight.StartRows();
  eight.Byte(1), eight.Byte(0);
  eight.PadRow();
  PictureProblem problem;
  auto picture = PictureOfPackedDib(eight.Bytes(), problem);
  ASSERT_TRUE(picture);
  EXPECT_EQ(Bgr(*picture, 0, 0), (std::vector<int>{0xCC, 0xBB, 0xAA}));
  EXPECT_EQ(Bgr(*picture, 1, 0), (std::vector<int>{0x33, 0x22, 0x11}));

  Dib sixteen(40, 1, 1, 16, 0);
  sixteen.StartRows();
  sixteen.U16(0x7C00);  // 5-5-5 red
  sixteen.PadRow();
  picture = PictureOfPackedDib(sixteen.Bytes(), problem);
  ASSERT_TRUE(picture);
  EXPECT_EQ(Bgr(*picture, 0, 0), (std::vector<int>{0, 0, 255}));
}

TEST(OpenedPicture, WhatCannotBeReadSaysWhy) {
  PictureProblem problem;
  Dib shortRows(40, 4, 4, 24, 0);
  shortRows.StartRows();
  for (int i = 0; i < 20; ++i) shortRows.Byte(0);  // a row and a bit of 4
  EXPECT_FALSE(PictureOfPackedDib(shortRows.Bytes(), problem));
  EXPECT_EQ(problem, PictureProblem::kNotAPicture);
  EXPECT_FALSE(PictureOfPackedDib(std::vector<std::uint8_t>(12, 0), problem));
  EXPECT_EQ(problem, PictureProblem::kNotAPicture);
  Dib runLength(40, 1, 1, 8, 1);
  EXPECT_FALSE(PictureOfPackedDib(runLength.Bytes(), problem));
  EXPECT_EQ(problem, PictureProblem::kNotAPicture);
  // Over the side the editor takes: said before any memory is asked for.
  Dib wide(40, kLargestPictureSide + 1, 1, 24, 0);
  EXPECT_FALSE(PictureOfPackedDib(wide.Bytes(), problem));
  EXPECT_EQ(problem, PictureProblem::kTooBig);
  EXPECT_FALSE(AllocatePicture(100, kLargestPictureSide + 1, problem));
  EXPECT_EQ(problem, PictureProblem::kTooBig);
}

}  // namespace
}  // namespace tessellum
