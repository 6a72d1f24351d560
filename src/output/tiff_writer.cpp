#include "output/tiff_writer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "image/byte_order.h"
#include "output/rgb_rows.h"

namespace tessellum {

namespace {

enum Type : std::uint16_t { kAscii = 2, kShort = 3, kLong = 4, kRational = 5 };
enum class Kind { kBilevel, kPalette, kRgb };

// An ASCII field ends in a zero byte, which its count includes: readers warn of one without it.
constexpr char kSoftware[] = "tesselum.exe";
constexpr std::uint32_t kSoftwareSize = sizeof kSoftware;  // odd: a fill byte follows it
constexpr std::uint32_t kRationalSize = 8;
constexpr std::uint32_t kHeaderSize = 8;
// Rows are converted into a block of about this size and handed to the sink block by block. Each
// write to a file costs the system a fixed share besides the bytes, so blocks are large; much
// larger would gain little and fall out of the processor's cache before the system copies them.
constexpr std::size_t kBlockSize = 1024 * 1024;

struct Entry {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  std::uint32_t value;  // a SHORT sits in the low two bytes, as the format asks
};

// Where each block of the file starts, and how its rows look.
struct Layout {
  Kind kind;
  std::uint32_t colours = 0;  // palette entries, 2^depth
  std::uint64_t rowBytes = 0;
  std::uint64_t pixelBytes = 0;
  std::uint64_t colourMap = 0;
  std::uint64_t xResolution = 0;
  std::uint64_t bitsPerSample = 0;
  std::uint64_t software = 0;
  std::uint64_t pixels = 0;
  std::uint64_t directory = 0;
  std::uint64_t end = 0;
};

// The format asks the directory and every value it points to to begin on a word boundary; strict
// readers refuse a file that does not. A block that would start at an odd offset is put one byte
// later, behind a zero fill byte.
std::uint64_t WordBoundary(std::uint64_t offset) { return offset + (offset & 1); }

Layout LayOut(const Image& image) {
  const std::uint64_t width = static_cast<std::uint64_t>(image.Width());
  const int depth = image.BitsPerPixel();
  Layout l{};
  if (depth == 1) {
    l.kind = Kind::kBilevel;
    l.rowBytes = (width + 7) / 8;
  } else if (depth <= 8) {
    l.kind = Kind::kPalette;
    l.colours = 1u << depth;
    l.rowBytes = (width * static_cast<std::uint64_t>(depth) + 7) / 8;  // a 4-bit row keeps every pixel
  } else {
    l.kind = Kind::kRgb;
    l.rowBytes = 3 * width;
  }
  l.pixelBytes = l.rowBytes * static_cast<std::uint64_t>(image.Height());

  const std::uint64_t resolutions = 2 * kRationalSize;
  switch (l.kind) {
    case Kind::kRgb:
      l.xResolution = kHeaderSize;
      l.bitsPerSample = l.xResolution + resolutions;
      l.software = l.bitsPerSample + 6;
      l.pixels = WordBoundary(l.software + kSoftwareSize);
      l.directory = WordBoundary(l.pixels + l.pixelBytes);
      break;
    case Kind::kPalette:
      l.colourMap = kHeaderSize;
      l.xResolution = l.colourMap + 6 * l.colours;
      l.software = l.xResolution + resolutions;
      l.pixels = WordBoundary(l.software + kSoftwareSize);
      l.directory = WordBoundary(l.pixels + l.pixelBytes);
      break;
    case Kind::kBilevel:
      l.pixels = kHeaderSize;
      l.xResolution = WordBoundary(l.pixels + l.pixelBytes);
      l.software = l.xResolution + resolutions;
      l.directory = WordBoundary(l.software + kSoftwareSize);
      break;
  }
  const std::uint64_t entries = l.kind == Kind::kBilevel ? 14 : 15;
  l.end = l.directory + 2 + 12 * entries + 4;
  return l;
}

// Sizes that fit 16 bits stay SHORT; larger ones need a LONG.
Entry Dimension(std::uint16_t tag, int size) {
  auto value = static_cast<std::uint32_t>(size);
  return {tag, value > 0xFFFF ? kLong : kShort, 1, value};
}

std::vector<Entry> Directory(const Image& image, const Layout& l) {
  const bool rgb = l.kind == Kind::kRgb;
  const auto at = [](std::uint64_t offset) { return static_cast<std::uint32_t>(offset); };
  std::uint32_t bitsPerSample = rgb ? at(l.bitsPerSample) : static_cast<std::uint32_t>(image.BitsPerPixel());
  std::uint32_t photometric = l.kind == Kind::kBilevel ? 1 : l.kind == Kind::kPalette ? 3 : 2;

  std::vector<Entry> entries = {
      {254, kLong, 1, 0},
      Dimension(256, image.Width()),
      Dimension(257, image.Height()),
      {258, kShort, rgb ? 3u : 1u, bitsPerSample},
      {259, kShort, 1, 1},
      {262, kShort, 1, photometric},
      {273, kLong, 1, at(l.pixels)},
      {277, kShort, 1, rgb ? 3u : 1u},
      {278, kLong, 1, static_cast<std::uint32_t>(image.Height())},
      {279, kLong, 1, at(l.pixelBytes)},
      {282, kRational, 1, at(l.xResolution)},
      {283, kRational, 1, at(l.xResolution + kRationalSize)},
  };
  if (rgb) entries.push_back({284, kShort, 1, 1});
  entries.push_back({296, kShort, 1, 2});  // inch
  entries.push_back({305, kAscii, kSoftwareSize, at(l.software)});
  if (l.kind == Kind::kPalette) entries.push_back({320, kShort, 3 * l.colours, at(l.colourMap)});
  return entries;
}

void PutResolutions(std::vector<std::uint8_t>& out) {
  for (int i = 0; i < 2; ++i) {
    PutLe32(out, 877);
    PutLe32(out, 10);
  }
}

void PutSoftware(std::vector<std::uint8_t>& out) { out.insert(out.end(), kSoftware, kSoftware + kSoftwareSize); }

// Each 8-bit component in the high byte of a 16-bit value: reds, then greens, then blues.
void PutColourMap(std::vector<std::uint8_t>& out, const Image& image, std::uint32_t colours) {
  const auto& palette = image.Palette();
  auto entry = [&](std::uint32_t i) { return i < palette.size() ? palette[i] : PaletteEntry{}; };
  for (std::uint32_t i = 0; i < colours; ++i) PutLe16(out, entry(i).red << 8);
  for (std::uint32_t i = 0; i < colours; ++i) PutLe16(out, entry(i).green << 8);
  for (std::uint32_t i = 0; i < colours; ++i) PutLe16(out, entry(i).blue << 8);
}

void PutDirectory(std::vector<std::uint8_t>& out, const std::vector<Entry>& entries) {
  PutLe16(out, static_cast<std::uint32_t>(entries.size()));
  for (const Entry& e : entries) {
    PutLe16(out, e.tag);
    PutLe16(out, e.type);
    PutLe32(out, e.count);
    PutLe32(out, e.value);
  }
  PutLe32(out, 0);  // no next directory
}

// The blocks before the pixel data.
std::vector<std::uint8_t> Head(const Image& image, const Layout& l) {
  std::vector<std::uint8_t> out;
  out.push_back('I');
  out.push_back('I');
  PutLe16(out, 42);
  PutLe32(out, static_cast<std::uint32_t>(l.directory));  // known in advance: no seek back
  if (l.kind == Kind::kRgb) {
    PutResolutions(out);
    for (int i = 0; i < 3; ++i) PutLe16(out, 8);
    PutSoftware(out);
  } else if (l.kind == Kind::kPalette) {
    PutColourMap(out, image, l.colours);
    PutResolutions(out);
    PutSoftware(out);
  }
  out.resize(static_cast<std::size_t>(l.pixels), 0);  // the fill byte
  return out;
}

// The blocks after the pixel data, each at the offset the layout gives it.
std::vector<std::uint8_t> Tail(const Image& image, const Layout& l) {
  const std::uint64_t start = l.pixels + l.pixelBytes;
  std::vector<std::uint8_t> out;
  const auto fillTo = [&](std::uint64_t offset) { out.resize(static_cast<std::size_t>(offset - start), 0); };
  if (l.kind == Kind::kBilevel) {
    fillTo(l.xResolution);
    PutResolutions(out);
    PutSoftware(out);
  }
  fillTo(l.directory);
  PutDirectory(out, Directory(image, l));
  return out;
}

// Rows top first; true-colour rows as red, green, blue, packed rows as the image stores them.
bool WriteRows(const Image& image, const Layout& l, ByteSink& sink) {
  const auto rowBytes = static_cast<std::size_t>(l.rowBytes);
  const int rowsPerBlock = static_cast<int>(std::max<std::size_t>(1, kBlockSize / std::max<std::size_t>(1, rowBytes)));
  // Left uninitialised: every byte handed on is written first, and zeroing would cost a pass.
  const std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[static_cast<std::size_t>(rowsPerBlock) * rowBytes]);
  for (int first = 0; first < image.Height(); first += rowsPerBlock) {
    const int count = std::min(rowsPerBlock, image.Height() - first);
    if (l.kind == Kind::kRgb) {
      RgbRows(image, first, count, block.get());
    } else {
      for (int i = 0; i < count; ++i) {
        std::copy_n(image.Row(first + i), rowBytes, block.get() + static_cast<std::size_t>(i) * rowBytes);
      }
    }
    if (!sink.Write({block.get(), static_cast<std::size_t>(count) * rowBytes})) return false;
  }
  return true;
}

}  // namespace

bool WriteTiff(const Image& image, ByteSink& sink) {
  if (image.Empty() || image.Width() <= 0 || image.Height() <= 0) return false;
  const Layout layout = LayOut(image);
  if (layout.end > 0xFFFFFFFFu) return false;
  return sink.Write(Head(image, layout)) && WriteRows(image, layout, sink) &&
         sink.Write(Tail(image, layout));
}

}  // namespace tessellum
