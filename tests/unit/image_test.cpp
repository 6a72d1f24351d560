#include "capture/image.h"

#include <gtest/gtest.h>

#include <thread>

namespace tessellum {
namespace {

// Pixel memory that says when it is freed.
class WatchedPixels : public PixelStorage {
 public:
  WatchedPixels(std::size_t size, bool& freed) : bytes_(size), freed_(freed) {}
  ~WatchedPixels() override { freed_ = true; }
  std::uint8_t* Data() override { return bytes_.data(); }

 private:
  std::vector<std::uint8_t> bytes_;
  bool& freed_;
};

TEST(ImageShare, TheHoldSeesTheSamePixelsAndOutlivesTheImage) {
  bool freed = false;
  Image image = Image::Adopt(3, 2, 8, std::make_unique<WatchedPixels>(Image::RowStride(3, 8) * 2, freed));
  image.SetPalette({{1, 2, 3}, {4, 5, 6}});
  image.Row(0)[2] = 42;

  std::shared_ptr<const Image> hold = image.ShareReadOnly();
  EXPECT_EQ(hold->Bits().data(), image.Bits().data());  // the same memory, not a copy
  EXPECT_EQ(hold->Width(), 3);
  EXPECT_EQ(hold->Height(), 2);
  EXPECT_EQ(hold->BitsPerPixel(), 8);
  EXPECT_EQ(hold->Stride(), image.Stride());
  EXPECT_EQ(hold->Row(0)[2], 42);
  EXPECT_EQ(hold->Palette().size(), 2u);

  // The image goes to another thread, which lets it go there; the hold keeps the pixels.
  std::thread([moved = std::move(image)]() mutable { moved = Image(); }).join();
  EXPECT_FALSE(freed);
  EXPECT_EQ(hold->Row(0)[2], 42);

  hold.reset();
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace tessellum
