/*
 * Writes pictures as TIFF into memory and checks the file in two ways: its directory entry by
 * entry against expected offsets, and its pixels through a decoder against the colours the picture
 * was built with. One small file is also compared byte by byte. The other tests cover even
 * offsets, sizes too large for a SHORT, and a writer that has to report failure.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "decoders.h"
#include "fakes/failing_sink.h"
#include "output/tiff_writer.h"
#include "test_pictures.h"

namespace tessellum {
namespace {

using testing::Le16;
using testing::Le32;
using testing::PatternPicture;

struct Entry {
  // The order is that of the file, so expected entries can be written as plain braces. Tag and
  // type take two bytes each in the file, count and value four, which makes the 12 bytes of an
  // entry.
  std::uint32_t tag, type, count, value;
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{" << e.tag << ", " << e.type << ", " << e.count << ", " << e.value << "}";
}

constexpr std::uint32_t A = 2, S = 3, L = 4, R = 5;  // ASCII, SHORT, LONG, RATIONAL

// The directory whose offset the header holds, entry by entry.
std::vector<Entry> ReadDirectory(const std::vector<std::uint8_t>& file) {
  // Bytes 4 to 7 of the header hold the directory's offset, so the directory may lie anywhere in
  // the file.
  const std::uint32_t at = Le32(file, 4);
  std::vector<Entry> entries;
  for (std::uint32_t i = 0; i < Le16(file, at); ++i) {
    // Two bytes of entry count come first: with the directory at 62, the entries start at 64, 76
    // and so on.
    const std::size_t e = at + 2 + 12 * i;
    // A SHORT value sits in the first two bytes of the field, the rest is zero.
    entries.push_back({Le16(file, e), Le16(file, e + 2), Le32(file, e + 4), Le32(file, e + 8)});
  }
  // EXPECT is used because ASSERT returns without a value and does not compile in a function that
  // returns one.
  EXPECT_EQ(Le32(file, at + 2 + 12 * entries.size()), 0u) << "next directory";
  EXPECT_EQ(at + 2 + 12 * entries.size() + 4, file.size()) << "the directory ends the file";
  return entries;
}

std::vector<std::uint8_t> Tiff(const Image& image) {
  MemorySink sink;
  EXPECT_TRUE(WriteTiff(image, sink));
  return sink.Bytes();
}

TEST(TiffWriter, A32BitThreeByTwoImageIsLaidOutByteForByte) {
  auto picture = PatternPicture(32, 3, 2);
  // The header already names the directory's offset, 62, which follows from the sizes: 44 bytes
  // before the pixels and 18 bytes of pixels.
  std::vector<std::uint8_t> expected = {'I', 'I', 42, 0, 62, 0, 0, 0};
  auto le16 = [&](std::uint32_t v) { expected.insert(expected.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
  auto le32 = [&](std::uint32_t v) { le16(v & 0xFFFF), le16(v >> 16); };
  // A RATIONAL is a numerator and a denominator of four bytes each, here 877 / 10 = 87.7, so the
  // two resolutions fill bytes 8 to 23.
  le32(877), le32(10), le32(877), le32(10);              // XResolution at 8, YResolution at 16
  le16(8), le16(8), le16(8);                             // BitsPerSample at 24
  for (char c : std::string("tesselum.exe")) expected.push_back(static_cast<std::uint8_t>(c));  // at 30
  // The name's 12 characters and this zero make the count of 13 in tag 305. They end at 43, an odd
  // offset, so a fill byte moves the pixels to 44.
  expected.push_back(0);                                                    // the ASCII field's end
  expected.push_back(0);                                                    // a fill byte
  expected.insert(expected.end(), picture.rgb.begin(), picture.rgb.end());  // at 44
  le16(15);                                                                 // at 62
  // TIFF wants the tags in ascending order. Three BitsPerSample values need 6 bytes and do not fit
  // the 4-byte field, so tag 258 holds their offset, 24, while single values stand in the field
  // itself.
  for (Entry e : std::vector<Entry>{{254, L, 1, 0}, {256, S, 1, 3}, {257, S, 1, 2}, {258, S, 3, 24},
                                    {259, S, 1, 1}, {262, S, 1, 2}, {273, L, 1, 44}, {277, S, 1, 3},
                                    {278, L, 1, 2}, {279, L, 1, 18}, {282, R, 1, 8}, {283, R, 1, 16},
                                    {284, S, 1, 1}, {296, S, 1, 2}, {305, A, 13, 30}}) {
    // Writing a SHORT value as four bytes is right in little-endian order: its two bytes come
    // first and zeros follow.
    le16(e.tag), le16(e.type), le32(e.count), le32(e.value);
  }
  le32(0);

  const auto file = Tiff(picture.image);
  // The size is asserted first, so that reading byte 4 stays within the file. The last terms are
  // the entry count, 15 entries of 12 bytes and the next directory's offset.
  ASSERT_EQ(file.size(), 44u + 18 + 2 + 180 + 4);
  EXPECT_EQ(file[4], 62);
  EXPECT_EQ(file, expected);
}

struct LayoutCase {
  const char* name;
  int depth, width, height;
  std::size_t fileSize;
  std::vector<Entry> entries;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class TiffLayout : public ::testing::TestWithParam<LayoutCase> {};

// The entries alone would not show wrong pixels, nor the pixels a misplaced field, so both are
// checked. Decoding must succeed before its result is compared.
TEST_P(TiffLayout, DirectoryAndPixelsAsLaidOut) {
  const LayoutCase& c = GetParam();
  auto picture = PatternPicture(c.depth, c.width, c.height);
  const auto file = Tiff(picture.image);
  EXPECT_EQ(file.size(), c.fileSize);
  EXPECT_EQ(ReadDirectory(file), c.entries);

  auto decoded = testing::DecodeTiff(file);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.width, c.width);
  EXPECT_EQ(decoded.height, c.height);
  EXPECT_EQ(decoded.rgb, picture.rgb);
}

// The offsets can be added up by hand. For the 4-bit case, 48 map values of 2 bytes run from 8 to
// 104, the resolutions start at 104 and 112, and the name at 120 ends at 133. A fill byte puts the
// 8 bytes of pixels at 134, and the directory at 142 takes 2 + 15 x 12 + 4 = 186 bytes, giving
// 328. The 8-bit case has 15 bytes of pixels from 1574, so a fill byte moves its directory to
// 1590.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TiffLayout,
    ::testing::Values(
        // Bilevel: pixels at 8, then XResolution, YResolution, Software and the directory.
        LayoutCase{"Bilevel10x3", 1, 10, 3, 218,
                   {{254, L, 1, 0}, {256, S, 1, 10}, {257, S, 1, 3}, {258, S, 1, 1}, {259, S, 1, 1},
                    {262, S, 1, 1}, {273, L, 1, 8}, {277, S, 1, 1}, {278, L, 1, 3}, {279, L, 1, 6},
                    {282, R, 1, 14}, {283, R, 1, 22}, {296, S, 1, 2}, {305, A, 13, 30}}},
        // A 4-bit row of 7 pixels keeps all 7: 4 bytes a row, 48 colour map values.
        LayoutCase{"Palette4Bit7x2", 4, 7, 2, 328,
                   {{254, L, 1, 0}, {256, S, 1, 7}, {257, S, 1, 2}, {258, S, 1, 4}, {259, S, 1, 1},
                    {262, S, 1, 3}, {273, L, 1, 134}, {277, S, 1, 1}, {278, L, 1, 2}, {279, L, 1, 8},
                    {282, R, 1, 104}, {283, R, 1, 112}, {296, S, 1, 2}, {305, A, 13, 120},
                    {320, S, 48, 8}}},
        // 768 colour map values at 8, the directory right after the pixels.
        LayoutCase{"Palette8Bit5x3", 8, 5, 3, 1776,
                   {{254, L, 1, 0}, {256, S, 1, 5}, {257, S, 1, 3}, {258, S, 1, 8}, {259, S, 1, 1},
                    {262, S, 1, 3}, {273, L, 1, 1574}, {277, S, 1, 1}, {278, L, 1, 3}, {279, L, 1, 15},
                    {282, R, 1, 1544}, {283, R, 1, 1552}, {296, S, 1, 2}, {305, A, 13, 1560},
                    {320, S, 768, 8}}},
        // 5-5-5 pixels become RGB.
        LayoutCase{"Rgb16Bit3x2", 16, 3, 2, 248,
                   {{254, L, 1, 0}, {256, S, 1, 3}, {257, S, 1, 2}, {258, S, 3, 24}, {259, S, 1, 1},
                    {262, S, 1, 2}, {273, L, 1, 44}, {277, S, 1, 3}, {278, L, 1, 2}, {279, L, 1, 18},
                    {282, R, 1, 8}, {283, R, 1, 16}, {284, S, 1, 1}, {296, S, 1, 2}, {305, A, 13, 30}}},
        // An odd width: 3 x W bytes a row, without the source row's fill bytes.
        LayoutCase{"Rgb24BitOddWidth5x2", 24, 5, 2, 260,
                   {{254, L, 1, 0}, {256, S, 1, 5}, {257, S, 1, 2}, {258, S, 3, 24}, {259, S, 1, 1},
                    {262, S, 1, 2}, {273, L, 1, 44}, {277, S, 1, 3}, {278, L, 1, 2}, {279, L, 1, 30},
                    {282, R, 1, 8}, {283, R, 1, 16}, {284, S, 1, 1}, {296, S, 1, 2}, {305, A, 13, 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The directory, and every value it points to, begins on a word boundary whatever the depth and
// however odd the rows and the pixel data come out; the strip too.
TEST(TiffWriter, EveryOffsetIsEven) {
  // Indexed by the type number of an entry: ASCII 1 byte, SHORT 2, LONG 4, RATIONAL 8. Type 0 does
  // not exist.
  constexpr std::uint32_t kTypeSize[] = {0, 1, 1, 2, 4, 8};
  for (int depth : {1, 4, 8, 16, 24, 32}) {
    // Odd widths and heights give odd lengths: 5 x 3 at 8 bits is 15 bytes of pixels, which only a
    // fill byte can bring back to an even offset.
    for (auto [width, height] : {std::pair{5, 3}, std::pair{6, 3}, std::pair{7, 1}, std::pair{10, 2}, std::pair{9, 9}}) {
      SCOPED_TRACE(::testing::Message() << depth << " bits, " << width << " x " << height);
      auto picture = PatternPicture(depth, width, height);
      const auto file = Tiff(picture.image);
      EXPECT_EQ(Le32(file, 4) % 2, 0u) << "the directory";
      for (const Entry& e : ReadDirectory(file)) {
        // A field holds an offset only when its values need more than 4 bytes. Tag 273 is the
        // exception: its single LONG fits, but that value is itself the offset of the strip.
        const bool pointsToValue = e.count * kTypeSize[e.type] > 4;
        if (pointsToValue || e.tag == 273) {
          EXPECT_EQ(e.value % 2, 0u) << "tag " << e.tag << " at " << e.value;
          EXPECT_LE(e.value + (pointsToValue ? e.count * kTypeSize[e.type] : 0), file.size()) << "tag " << e.tag;
        }
      }
      auto decoded = testing::DecodeTiff(file);
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.rgb, picture.rgb);
    }
  }
}

TEST(TiffWriter, SizesAbove65535BecomeLong) {
  // Each direction is tried alone, so the side of 2 must still be a SHORT while the side of 70000,
  // above the 65535 a SHORT can hold, becomes a LONG.
  for (auto [width, height] : {std::pair{70000, 2}, std::pair{2, 70000}}) {
    auto picture = PatternPicture(24, width, height);
    const auto file = Tiff(picture.image);
    std::map<std::uint32_t, Entry> byTag;
    // A tag absent from the file would read as an entry of zeros from the map and fail the
    // comparison below.
    for (const Entry& e : ReadDirectory(file)) byTag[e.tag] = e;
    EXPECT_EQ(byTag[256], (Entry{256, width > 65535 ? L : S, 1, static_cast<std::uint32_t>(width)}));
    EXPECT_EQ(byTag[257], (Entry{257, height > 65535 ? L : S, 1, static_cast<std::uint32_t>(height)}));
    auto decoded = testing::DecodeTiff(file);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.rgb, picture.rgb);
  }
}

TEST(TiffWriter, AnEmptyImageOrAFailingSinkGivesFalse) {
  MemorySink sink;
  EXPECT_FALSE(WriteTiff(Image(), sink));
  // An empty image has to be refused before the first byte goes out, not after a header.
  EXPECT_TRUE(sink.Bytes().empty());

  // Failing at the head, in the rows and at the directory.
  for (int failAt = 0; failAt < 3; ++failAt) {
    // Each round gets a new sink. Even a failure at the directory, when head and rows have been
    // accepted, must turn the result false.
    testing::FailingSink failing(failAt);
    EXPECT_FALSE(WriteTiff(PatternPicture(32, 3, 2).image, failing)) << failAt;
  }
}

}  // namespace
}  // namespace tessellum
