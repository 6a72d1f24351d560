#include "output/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "output/byte_order.h"
#include "output/png_filter.h"
#include "output/rgb_rows.h"

namespace tessellum {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kMaxIdatData = 65535;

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
    const auto crc = crc32(0, bytes_.data() + 4, static_cast<uInt>(length + 4));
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

// zlib's stream, turned into IDAT chunks as its output fills them.
class IdatStream {
 public:
  IdatStream(int level, ByteSink& sink) : sink_(sink), chunk_("IDAT", kMaxIdatData) {
    // Filtered data is what Z_FILTERED is tuned for.
    ok_ = deflateInit2(&stream_, level, Z_DEFLATED, 15, 8, Z_FILTERED) == Z_OK;
    initialised_ = ok_;
    chunk_.Data().resize(8 + kMaxIdatData);
    Rewind();
  }
  ~IdatStream() {
    if (initialised_) deflateEnd(&stream_);
  }
  IdatStream(const IdatStream&) = delete;
  IdatStream& operator=(const IdatStream&) = delete;

  bool Add(std::span<const std::uint8_t> bytes) {
    stream_.next_in = const_cast<Bytef*>(bytes.data());
    stream_.avail_in = static_cast<uInt>(bytes.size());
    while (ok_ && stream_.avail_in > 0) Deflate(Z_NO_FLUSH);
    return ok_;
  }

  bool Finish() {
    int result = Z_OK;
    while (ok_ && result != Z_STREAM_END) result = Deflate(Z_FINISH);
    if (ok_ && stream_.avail_out < kMaxIdatData) ok_ = Emit();
    return ok_;
  }

 private:
  int Deflate(int flush) {
    const int result = deflate(&stream_, flush);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) ok_ = false;
    if (ok_ && stream_.avail_out == 0) ok_ = Emit();
    return result;
  }

  bool Emit() {
    chunk_.Data().resize(8 + kMaxIdatData - stream_.avail_out);
    const bool written = chunk_.WriteTo(sink_);
    chunk_.Data().resize(8 + kMaxIdatData);
    Rewind();
    return written;
  }

  void Rewind() {
    stream_.next_out = chunk_.Data().data() + 8;
    stream_.avail_out = static_cast<uInt>(kMaxIdatData);
  }

  ByteSink& sink_;
  Chunk chunk_;
  z_stream stream_{};
  bool ok_ = false;
  bool initialised_ = false;
};

bool WritePixels(const Image& image, bool palette, int level, ByteSink& sink) {
  const auto width = static_cast<std::size_t>(image.Width());
  const std::size_t rowBytes = palette ? (width * static_cast<std::size_t>(image.BitsPerPixel()) + 7) / 8
                                       : 3 * width;
  PngRowFilter filter(rowBytes, palette ? 1 : 3);
  IdatStream idat(level, sink);
  // True-colour rows are converted into two buffers that take turns as this row and the prior.
  std::vector<std::uint8_t> zeros(rowBytes, 0);
  std::vector<std::uint8_t> rgb[2] = {std::vector<std::uint8_t>(palette ? 0 : rowBytes),
                                      std::vector<std::uint8_t>(palette ? 0 : rowBytes)};
  const std::uint8_t* prior = zeros.data();
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint8_t* row = image.Row(y);
    if (!palette) {
      std::uint8_t* converted = rgb[y % 2].data();
      RgbRow(image, y, converted);
      row = converted;
    }
    if (!idat.Add(filter.Filter(row, prior))) return false;
    prior = row;
  }
  return idat.Finish();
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
