/*
 * Checks the BMP writer in two ways: a few header fields are read straight from the bytes, and the
 * pixels are decoded by ImageMagick, so a mistake shared by writer and test would still show.
 * Images are filled row by row in memory, written to a sink and compared as colour texts, top row
 * first. Refused images, failing sinks and the automatic file names are covered at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "output/auto_name.h"
#include "output/bmp_writer.h"

namespace tessellum {
namespace {

// Reads four bytes, lowest first, so 54 is stored as 54, 0, 0, 0. The top byte is widened to
// unsigned before the shift, which keeps a value of 128 or more out of an int's sign bit. The
// caller must make sure that at + 3 lies inside the file.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Decodes a BMP with ImageMagick into "r,g,b" per pixel, top row first.
std::vector<std::string> DecodeWithImageMagick(const std::vector<std::uint8_t>& file) {
  auto dir = std::filesystem::temp_directory_path();
  // The process id keeps test processes running side by side from overwriting each other's files.
  auto bmp = dir / ("tessellum-bmp-" + std::to_string(::getpid()) + ".bmp");
  auto txt = dir / ("tessellum-bmp-" + std::to_string(::getpid()) + ".txt");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the converter opens it.
  std::ofstream(bmp, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                             static_cast<std::streamsize>(file.size()));
  std::string command = "convert '" + bmp.string() + "' -depth 8 'txt:" + txt.string() + "'";
  // A fatal assertion is not possible in a function that returns a value. If the converter fails,
  // reading goes on and the caller's comparison reports the missing pixels.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> pixels;
  std::ifstream in(txt);
  std::string line;
  while (std::getline(in, line)) {
    // "x,y: (r,g,b...)" lines; the header line starts with '#'.
    if (line.empty() || line[0] == '#') continue;
    auto open = line.find('(');
    auto close = line.find(')');
    std::string channels = line.substr(open + 1, close - open - 1);
    // Keep the first three channels.
    size_t second = channels.find(',', channels.find(',') + 1);
    // Cuts at the third comma, if there is one: "255,0,0,255" becomes "255,0,0", while "255,0,0"
    // is kept whole.
    pixels.push_back(channels.substr(0, channels.find(',', second + 1) == std::string::npos
                                            ? channels.size()
                                            : channels.find(',', second + 1)));
  }
  std::filesystem::remove(bmp);
  std::filesystem::remove(txt);
  return pixels;
}

TEST(BmpWriter, TrueColourRowsAreWrittenAsStored) {
  Image image = Image::Allocate(3, 2, 32);
  // Top row: red, green, blue; bottom row: white, black, grey. Pixels are B, G, R, unused.
  const std::uint8_t top[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
  const std::uint8_t bottom[] = {255, 255, 255, 0, 0, 0, 0, 0, 128, 128, 128, 0};
  std::memcpy(image.Row(0), top, sizeof top);
  std::memcpy(image.Row(1), bottom, sizeof bottom);

  MemorySink sink;
  ASSERT_TRUE(WriteBmp(image, sink));
  const auto& file = sink.Bytes();
  // Two headers of 14 and 40 bytes, then two rows of 3 pixels at 4 bytes each, 24 in all. This
  // check is fatal because the lines below index into the file.
  ASSERT_EQ(file.size(), 14u + 40u + 24u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(Le32(file, 2), file.size());
  EXPECT_EQ(Le32(file, 10), 54u);
  EXPECT_EQ(file[28], 32);

  // The header checks would pass with flipped rows or with red and blue swapped; the decoded
  // colours would not.
  EXPECT_EQ(DecodeWithImageMagick(file),
            (std::vector<std::string>{"255,0,0", "0,255,0", "0,0,255", "255,255,255", "0,0,0",
                                      "128,128,128"}));
}

TEST(BmpWriter, PaletteDepthsCarryTheirColourTable) {
  Image image = Image::Allocate(5, 1, 4);  // 5 pixels of 4 bits: 3 bytes, padded to 4
  image.SetPalette({{0, 0, 0}, {255, 0, 0}, {0, 0, 255}});
  // Two pixels to a byte, the high half first: the indexes are 1, 2, 0, 1, 2, and the last low
  // half is unused. That gives red, blue, black, red, blue.
  const std::uint8_t row[] = {0x12, 0x01, 0x20};
  std::memcpy(image.Row(0), row, sizeof row);

  MemorySink sink;
  ASSERT_TRUE(WriteBmp(image, sink));
  const auto& file = sink.Bytes();
  EXPECT_EQ(Le32(file, 10), 54u + 16u * 4u);  // a full table of 16 entries
  // The header counts the full table too, not the three colours that were set.
  EXPECT_EQ(Le32(file, 46), 16u);
  EXPECT_EQ(DecodeWithImageMagick(file),
            (std::vector<std::string>{"255,0,0", "0,0,255", "0,0,0", "255,0,0", "0,0,255"}));
}

TEST(BmpWriter, AnEmptyImageOrAFailingSinkWritesNothing) {
  MemorySink sink;
  EXPECT_FALSE(WriteBmp(Image(), sink));
  EXPECT_TRUE(sink.Bytes().empty());

  // A sink that refuses every write: the failure must reach the caller as false.
  struct FullDisk : ByteSink {
    bool Write(std::span<const std::uint8_t>) override { return false; }
  } full;
  EXPECT_FALSE(WriteBmp(Image::Allocate(1, 1, 24), full));
}

TEST(AutoName, TheThreeFormatsAndTheCounter) {
  LocalTime t{2012, 3, 5, 14, 3, 7};
  EXPECT_EQ(AutoNamePart(0, "x", 4, t), "05,03,12(14-03-07)");
  EXPECT_EQ(AutoNamePart(1, "x", 4, t), "14-03-07(05,03,12)");
  EXPECT_EQ(AutoNamePart(2, "", 0, t), "Screenshot-0");
  // A given name is joined to the counter without a separator.
  EXPECT_EQ(AutoNamePart(2, "Shot", 17, t), "Shot17");
  EXPECT_EQ(NextCounter(0), 1);
  // The counter wraps to 0 after 99999, so it never needs a sixth digit.
  EXPECT_EQ(NextCounter(99999), 0);
  // The folder may end in a backslash or not; the stem has exactly one either way.
  EXPECT_EQ(AutoNameStem("C:\\Shots\\", "Screenshot-0"), "C:\\Shots\\Screenshot-0");
  EXPECT_EQ(AutoNameStem("C:\\Shots", "Screenshot-0"), "C:\\Shots\\Screenshot-0");
}

}  // namespace
}  // namespace tessellum
