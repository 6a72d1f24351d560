#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>

#include "decoders.h"
#include "fakes/failing_sink.h"
#include "output/png_writer.h"
#include "test_pictures.h"

namespace tessellum {
namespace {

using testing::PatternPicture;

std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 | b.at(at + 3);
}

struct PngChunks {
  std::vector<std::string> types;
  std::vector<std::uint32_t> idatLengths;
  std::vector<std::uint8_t> ihdr;
  std::vector<std::uint8_t> zlibStream;  // the IDAT data joined
};

PngChunks Chunks(const std::vector<std::uint8_t>& file) {
  PngChunks out;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = Be32(file, at);
    std::string type(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8);
    auto data = file.begin() + static_cast<long>(at) + 8;
    out.types.push_back(type);
    if (type == "IHDR") out.ihdr.assign(data, data + length);
    if (type == "IDAT") {
      out.idatLengths.push_back(length);
      out.zlibStream.insert(out.zlibStream.end(), data, data + length);
    }
    at += 12 + length;
  }
  return out;
}

// The filtered rows as a decoder sees them before unfiltering: the filter type of each row.
std::vector<int> FilterTypes(const PngChunks& chunks, std::size_t rowBytes, int height) {
  std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<std::size_t>(height));
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &size, chunks.zlibStream.data(), chunks.zlibStream.size()), Z_OK);
  EXPECT_EQ(size, raw.size());
  std::vector<int> types;
  for (int y = 0; y < height; ++y) types.push_back(raw[static_cast<std::size_t>(y) * (rowBytes + 1)]);
  return types;
}

// A 24-bit image of rows given as PNG stores them (RGB, top first).
Image ImageOfRgbRows(const std::vector<std::uint8_t>& rgb, int width) {
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(width);
  Image image = Image::Allocate(width, static_cast<int>(rgb.size() / rowBytes), 24);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &rgb[static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x) * 3];
      image.Row(y)[x * 3] = p[2], image.Row(y)[x * 3 + 1] = p[1], image.Row(y)[x * 3 + 2] = p[0];
    }
  }
  return image;
}

std::vector<std::uint8_t> Png(const Image& image, int level = 1) {
  MemorySink sink;
  EXPECT_TRUE(WritePng(image, level, sink));
  return sink.Bytes();
}

struct DepthCase {
  int depth, width, height;
  int bitDepth, colourType;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.depth << " bits, " << c.width << "x" << c.height; }

class PngDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(PngDepths, DecodesToThePictureWithTheRightKindAndChunks) {
  const DepthCase& c = GetParam();
  auto picture = PatternPicture(c.depth, c.width, c.height);
  const auto file = Png(picture.image);

  auto decoded = testing::DecodePng(file);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.width, c.width);
  EXPECT_EQ(decoded.height, c.height);
  EXPECT_EQ(decoded.rgb, picture.rgb);

  auto chunks = Chunks(file);
  ASSERT_EQ(chunks.ihdr.size(), 13u);
  EXPECT_EQ(chunks.ihdr[8], c.bitDepth);
  EXPECT_EQ(chunks.ihdr[9], c.colourType);
  EXPECT_EQ(chunks.ihdr[12], 0) << "not interlaced";
  std::vector<std::string> expected = {"IHDR"};
  if (c.colourType == 3) expected.push_back("PLTE");
  expected.insert(expected.end(), chunks.idatLengths.size(), "IDAT");
  expected.push_back("IEND");
  EXPECT_EQ(chunks.types, expected);

  const std::size_t rowBytes = (static_cast<std::size_t>(c.width) * (c.colourType == 3 ? c.depth : 24) + 7) / 8;
  for (int type : FilterTypes(chunks, rowBytes, c.height)) {
    EXPECT_TRUE(type >= 1 && type <= 4) << "filter " << type;
  }
}

// Widths around the 16-byte steps of the filter, and the smallest image; then pictures large
// enough to be filtered in two halves at once, with an odd number of rows.
INSTANTIATE_TEST_SUITE_P(Writer, PngDepths,
                         ::testing::Values(DepthCase{32, 37, 9, 8, 2}, DepthCase{32, 1, 1, 8, 2},
                                           DepthCase{24, 21, 7, 8, 2}, DepthCase{16, 19, 5, 8, 2},
                                           DepthCase{8, 45, 6, 8, 3}, DepthCase{4, 33, 5, 4, 3},
                                           DepthCase{1, 70, 4, 1, 3}, DepthCase{32, 700, 801, 8, 2},
                                           DepthCase{8, 1500, 701, 8, 3}));

// Rows built so that exactly one filter turns them into (almost) nothing, each below a row of
// noise: each such row must get that filter, and each filter's output must undo to the pixels.
TEST(PngWriter, EachRowGetsTheFilterThatFitsIt) {
  constexpr int kWidth = 61;  // 183 bytes a row: vectors and a remainder
  constexpr std::size_t kRowBytes = 3 * kWidth;
  std::mt19937 random(7);
  auto noise = [&] { return static_cast<std::uint8_t>(random()); };
  auto paeth = [](int a, int b, int c) {
    int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  };

  const std::vector<int> plan = {4, 1, 2, 3, 4, 2, 3, 1};  // Sub 1, Up 2, Average 3, Paeth 4
  std::vector<std::uint8_t> rgb;  // the picture's rows as PNG stores them, top first
  for (int filter : plan) {
    std::vector<std::uint8_t> prior(kRowBytes), row(kRowBytes);
    for (auto& byte : prior) byte = noise();
    for (std::size_t i = 0; i < kRowBytes; ++i) {
      const int a = i >= 3 ? row[i - 3] : 0, b = prior[i], c = i >= 3 ? prior[i - 3] : 0;
      switch (filter) {
        case 1: row[i] = static_cast<std::uint8_t>(i < 3 ? noise() : a + 1); break;
        case 2: row[i] = static_cast<std::uint8_t>(b + (i % 5 == 0)); break;
        case 3: row[i] = static_cast<std::uint8_t>(i < 3 ? noise() : (a + b) / 2); break;
        case 4: row[i] = static_cast<std::uint8_t>(i < 3 ? noise() : paeth(a, b, c)); break;
      }
    }
    rgb.insert(rgb.end(), prior.begin(), prior.end());
    rgb.insert(rgb.end(), row.begin(), row.end());
  }

  const Image image = ImageOfRgbRows(rgb, kWidth);

  const auto file = Png(image);
  const auto types = FilterTypes(Chunks(file), kRowBytes, image.Height());
  std::vector<int> designed;
  for (std::size_t y = 1; y < types.size(); y += 2) designed.push_back(types[y]);
  EXPECT_EQ(designed, plan);
  auto decoded = testing::DecodePng(file);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.rgb, rgb);
}

// A ramp whose row above equals it but for ten bytes: Up leaves ten large values and zeros, Sub
// and Average leave a few units at every byte. By plain magnitudes Sub would win over Up (120 at
// ten bytes); deflate codes Up's row far smaller, and Up is chosen.
TEST(PngWriter, AFewLargeValuesBeatManySmallOnes) {
  constexpr int kWidth = 61;
  constexpr std::size_t kRowBytes = 3 * kWidth;
  std::vector<std::uint8_t> row(kRowBytes);
  for (std::size_t i = 0; i < kRowBytes; ++i) row[i] = static_cast<std::uint8_t>(i < 3 ? 40 * i : row[i - 3] + 5);
  std::vector<std::uint8_t> prior = row;
  for (std::size_t i = 20; i < 20 + 10 * 15; i += 15) prior[i] = static_cast<std::uint8_t>(prior[i] - 120);

  std::vector<std::uint8_t> rgb = prior;
  rgb.insert(rgb.end(), row.begin(), row.end());
  EXPECT_EQ(FilterTypes(Chunks(Png(ImageOfRgbRows(rgb, kWidth))), kRowBytes, 2).at(1), 2);
}

TEST(PngWriter, LongStreamsAreCutIntoIdatPiecesOf65535Bytes) {
  Image image = Image::Allocate(300, 300, 32);
  std::mt19937 random(1);
  for (auto& byte : image.Bits()) byte = static_cast<std::uint8_t>(random());
  const auto file = Png(image, 0);
  auto chunks = Chunks(file);
  ASSERT_GE(chunks.idatLengths.size(), 4u);
  for (std::size_t i = 0; i + 1 < chunks.idatLengths.size(); ++i) EXPECT_EQ(chunks.idatLengths[i], 65535u);
  EXPECT_LE(chunks.idatLengths.back(), 65535u);
  EXPECT_TRUE(testing::DecodePng(file).ok);
}

TEST(PngWriter, AHigherDeflateLevelNeverGivesALargerFile) {
  // Runs of a few colours with noise between them, like text on a screen: each level finds
  // longer or more matches than the one below it.
  Image image = Image::Allocate(256, 256, 32);
  std::mt19937 random(7);
  auto bits = image.Bits();
  for (std::size_t at = 0; at < bits.size();) {
    const auto colour = static_cast<std::uint8_t>(random() % 4 * 60);
    const std::size_t run = std::min<std::size_t>(bits.size() - at, 4 * (1 + random() % 24));
    for (std::size_t i = 0; i < run; ++i) bits[at + i] = random() % 9 == 0 ? static_cast<std::uint8_t>(random()) : colour;
    at += run;
  }
  std::size_t previous = SIZE_MAX;
  for (int level = 0; level <= 9; ++level) {
    const auto file = Png(image, level);
    EXPECT_TRUE(testing::DecodePng(file).ok) << "level " << level;
    EXPECT_LE(file.size(), previous) << "level " << level;
    previous = file.size();
  }
  EXPECT_LT(Png(image, 9).size(), Png(image, 1).size());
  // Level 0 stores: the stream is at least as long as the filtered rows.
  auto picture = PatternPicture(32, 64, 64);
  EXPECT_GE(Chunks(Png(picture.image, 0)).zlibStream.size(), 64u * (64 * 3 + 1));
}

TEST(PngWriter, AnEmptyImageOrAFailingSinkGivesFalse) {
  MemorySink sink;
  EXPECT_FALSE(WritePng(Image(), 1, sink));
  EXPECT_TRUE(sink.Bytes().empty());
  // Signature, IHDR, PLTE, IDAT, IEND: failing at each.
  for (int failAt = 0; failAt < 5; ++failAt) {
    testing::FailingSink failing(failAt);
    EXPECT_FALSE(WritePng(PatternPicture(8, 9, 9).image, 1, failing)) << failAt;
  }
}

}  // namespace
}  // namespace tessellum
