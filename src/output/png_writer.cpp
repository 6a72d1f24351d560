#include "output/png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "image/byte_order.h"
#include "output/png_filter.h"
#include "output/rgb_rows.h"

namespace tessellum {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kMaxIdatData = 65535;
// Below this many filtered bytes (about a 600 × 600 picture) a second thread costs more than it saves.
constexpr std::size_t kTwoThreadFilterBytes = 1 << 20;

// A chunk as it goes to the sink: length, type, data, CRC of type and data.
class Chunk {
 public:
  explicit Chunk(const char* type, std::size_t capacity = 0) : bytes_(8) {
    std::memcpy(bytes_.data() + 4, type, 4);
    bytes_.reserve(8 + capacity + 4);
  }
  std::vector<std::uint8_t>& Data() { return bytes_; }  // append after the first 8 bytes
  bool WriteTo(ByteSink& sink) {
    const auto length = static_cast<std::uint32_t>(bytes_.size() - 8);
    PutBe32(bytes_.data(), length);
    const auto crc = libdeflate_crc32(0, bytes_.data() + 4, length + 4);
    bytes_.resize(bytes_.size() + 4);
    PutBe32(bytes_.data() + bytes_.size() - 4, static_cast<std::uint32_t>(crc));
    const bool ok = sink.Write(bytes_);
    bytes_.resize(8);
    return ok;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

bool WriteHeader(const Image& image, bool palette, ByteSink& sink) {
  Chunk ihdr("IHDR", 13);
  auto& data = ihdr.Data();
  PutBe32(data, static_cast<std::uint32_t>(image.Width()));
  PutBe32(data, static_cast<std::uint32_t>(image.Height()));
  data.push_back(static_cast<std::uint8_t>(palette ? image.BitsPerPixel() : 8));
  data.push_back(palette ? 3 : 2);
  data.insert(data.end(), {0, 0, 0});  // deflate, adaptive filtering, not interlaced
  return sink.Write(kSignature) && ihdr.WriteTo(sink);
}

// A full palette of 2^depth entries; entries the image does not have are black.
bool WritePalette(const Image& image, ByteSink& sink) {
  const std::size_t colours = std::size_t{1} << image.BitsPerPixel();
  Chunk plte("PLTE", 3 * colours);
  const auto& palette = image.Palette();
  for (std::size_t i = 0; i < colours; ++i) {
    PaletteEntry entry = i < palette.size() ? palette[i] : PaletteEntry{};
    plte.Data().insert(plte.Data().end(), {entry.red, entry.green, entry.blue});
  }
  return plte.WriteTo(sink);
}

// The compressor's level for a deflate level of 0 to 9. The compressor reaches zlib's ratio one
// level lower in a fraction of its time (bench/png_bench.cpp), so it is asked one level higher,
// up to 9: above that its parsing costs more time than zlib's level 9.
int CompressorLevel(int level) { return level == 0 ? 0 : std::min(level + 1, 9); }

// Bytes left uninitialised: each buffer here is as large as the image and filled at once.
struct Buffer {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
  explicit Buffer(std::size_t n) : bytes(std::make_unique_for_overwrite<std::uint8_t[]>(n)), size(n) {}
};

// Filters rows [first, last) into `out`, each as its type byte and filtered bytes.
void FilterRows(const Image& image, bool palette, std::size_t rowBytes, int first, int last, std::uint8_t* out) {
  PngRowFilter filter(rowBytes, palette ? 1 : 3);
  // True-colour rows are converted into two buffers that take turns as this row and the prior.
  std::vector<std::uint8_t> zeros(rowBytes, 0);
  std::vector<std::uint8_t> rgb[2] = {std::vector<std::uint8_t>(palette ? 0 : rowBytes),
                                      std::vector<std::uint8_t>(palette ? 0 : rowBytes)};
  const auto unfiltered = [&](int y) {
    if (palette) return image.Row(y);
    std::uint8_t* converted = rgb[y % 2].data();
    RgbRow(image, y, converted);
    return static_cast<const std::uint8_t*>(converted);
  };
  const std::uint8_t* prior = first > 0 ? unfiltered(first - 1) : zeros.data();
  for (int y = first; y < last; ++y) {
    const std::uint8_t* row = unfiltered(y);
    const auto bytes = filter.Filter(row, prior);
    out = std::copy(bytes.begin(), bytes.end(), out);
    prior = row;
  }
}

// The filter type byte and filtered bytes of every row, one after the other: the compressor takes
// the whole stream at once. Each row's filter depends only on the unfiltered rows, so a large
// image is filtered in two halves at once, the lower half on a second thread.
Buffer FilteredRows(const Image& image, bool palette) {
  const auto width = static_cast<std::size_t>(image.Width());
  const std::size_t rowBytes = palette ? (width * static_cast<std::size_t>(image.BitsPerPixel()) + 7) / 8
                                       : 3 * width;
  const int height = image.Height();
  Buffer filtered((rowBytes + 1) * static_cast<std::size_t>(height));
  std::uint8_t* out = filtered.bytes.get();
  if (filtered.size < kTwoThreadFilterBytes) {
    FilterRows(image, palette, rowBytes, 0, height, out);
    return filtered;
  }
  const int middle = height / 2;
  std::thread lower(FilterRows, std::cref(image), palette, rowBytes, middle, height,
                    out + (rowBytes + 1) * static_cast<std::size_t>(middle));
  FilterRows(image, palette, rowBytes, 0, middle, out);
  lower.join();
  return filtered;
}

// The zlib stream of the filtered rows, cut into IDAT chunks of at most kMaxIdatData bytes.
bool WritePixels(const Image& image, bool palette, int level, ByteSink& sink) {
  const Buffer filtered = FilteredRows(image, palette);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(CompressorLevel(level));
  if (compressor == nullptr) return false;
  Buffer stream(libdeflate_zlib_compress_bound(compressor, filtered.size));
  const std::size_t length =
      libdeflate_zlib_compress(compressor, filtered.bytes.get(), filtered.size, stream.bytes.get(), stream.size);
  libdeflate_free_compressor(compressor);
  if (length == 0) return false;

  Chunk idat("IDAT", std::min(length, kMaxIdatData));
  for (std::size_t at = 0; at < length; at += kMaxIdatData) {
    const std::uint8_t* piece = stream.bytes.get() + at;
    idat.Data().insert(idat.Data().end(), piece, piece + std::min(kMaxIdatData, length - at));
    if (!idat.WriteTo(sink)) return false;
  }
  return true;
}

}  // namespace

bool WritePng(const Image& image, int level, ByteSink& sink) {
  if (image.Empty() || image.Width() <= 0 || image.Height() <= 0) return false;
  const bool palette = image.BitsPerPixel() < 16;
  if (!WriteHeader(image, palette, sink)) return false;
  if (palette && !WritePalette(image, sink)) return false;
  if (!WritePixels(image, palette, std::clamp(level, 0, 9), sink)) return false;
  Chunk iend("IEND");
  return iend.WriteTo(sink);
}

}  // namespace tessellum
