#include "output/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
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

// The compressed stream cut into IDAT chunks as it comes.
class IdatChunks {
 public:
  explicit IdatChunks(ByteSink& sink) : sink_(sink), chunk_("IDAT", kMaxIdatData) {}

  bool Add(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      const std::size_t room = kMaxIdatData - (chunk_.Data().size() - 8);
      const std::size_t taken = std::min(room, bytes.size());
      chunk_.Data().insert(chunk_.Data().end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
      bytes = bytes.subspan(taken);
      if (chunk_.Data().size() - 8 == kMaxIdatData && !chunk_.WriteTo(sink_)) return false;
    }
    return true;
  }

  bool Finish() { return chunk_.Data().size() == 8 || chunk_.WriteTo(sink_); }

 private:
  ByteSink& sink_;
  Chunk chunk_;
};

// A run of rows filtered and deflated as one piece of a raw deflate stream, with the Adler-32 of
// its filtered bytes for the stream's trailer.
struct DeflatedPiece {
  std::vector<std::uint8_t> bytes;
  uLong adler = 1;
  uLong length = 0;
  bool ok = false;
};

// Rows [first, last) deflated at `level`. The piece is primed with the filtered rows just before
// it, as much as the deflate window holds, so that it finds the matches a single stream would;
// it ends on a byte boundary, or with the final block when it is the last piece.
DeflatedPiece DeflatePiece(const Image& image, bool palette, std::size_t rowBytes, int level, int first, int last) {
  DeflatedPiece piece;
  z_stream stream{};
  // Filtered data is what Z_FILTERED is tuned for; raw deflate, the zlib wrapper is written once.
  if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK) return piece;
  constexpr std::size_t kWindow = 32768;
  const int primed = first == 0 ? 0 : std::min(first, static_cast<int>(kWindow / (rowBytes + 1)) + 1);
  PngRowFilter filter(rowBytes, palette ? 1 : 3);
  // True-colour rows are converted into buffers that take turns as this row and the prior.
  std::vector<std::uint8_t> converted[2] = {std::vector<std::uint8_t>(palette ? 0 : rowBytes),
                                            std::vector<std::uint8_t>(palette ? 0 : rowBytes)};
  auto rowAt = [&](int y) -> const std::uint8_t* {
    if (palette) return image.Row(y);
    std::uint8_t* row = converted[y % 2].data();
    RgbRow(image, y, row);
    return row;
  };
  const std::vector<std::uint8_t> zeros(rowBytes, 0);
  int y = first - primed;
  const std::uint8_t* prior = y == 0 ? zeros.data() : rowAt(y - 1);
  std::vector<std::uint8_t> dictionary;
  std::vector<std::uint8_t> out(256 * 1024);
  bool ok = true;
  auto deflateAll = [&](int flush) {
    int result = Z_OK;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      result = deflate(&stream, flush);
      if (result == Z_STREAM_ERROR) ok = false;
      piece.bytes.insert(piece.bytes.end(), out.data(), out.data() + (out.size() - stream.avail_out));
    } while (ok && (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END)));
  };
  for (; ok && y < last; ++y) {
    const std::uint8_t* row = rowAt(y);
    const std::span<const std::uint8_t> filtered = filter.Filter(row, prior);
    prior = row;
    if (y < first) {
      dictionary.insert(dictionary.end(), filtered.begin(), filtered.end());
      continue;
    }
    if (y == first && !dictionary.empty()) {
      const std::size_t size = std::min(dictionary.size(), kWindow);
      ok = deflateSetDictionary(&stream, dictionary.data() + dictionary.size() - size, static_cast<uInt>(size)) == Z_OK;
    }
    piece.adler = adler32(piece.adler, filtered.data(), static_cast<uInt>(filtered.size()));
    piece.length += static_cast<uLong>(filtered.size());
    stream.next_in = const_cast<Bytef*>(filtered.data());
    stream.avail_in = static_cast<uInt>(filtered.size());
    deflateAll(Z_NO_FLUSH);
  }
  if (ok) deflateAll(last == image.Height() ? Z_FINISH : Z_SYNC_FLUSH);
  deflateEnd(&stream);
  piece.ok = ok;
  return piece;
}

// Pieces deflated side by side: one per processor, up to four, none under 64 rows.
int PieceCount(int height) {
  const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(std::min(processors, 4), 1, std::max(1, height / 64));
}

bool WritePixels(const Image& image, bool palette, int level, ByteSink& sink) {
  const auto width = static_cast<std::size_t>(image.Width());
  const std::size_t rowBytes = palette ? (width * static_cast<std::size_t>(image.BitsPerPixel()) + 7) / 8
                                       : 3 * width;
  const int height = image.Height();
  const int count = PieceCount(height);
  std::vector<DeflatedPiece> pieces(static_cast<std::size_t>(count));
  auto deflatePiece = [&](int i) {
    pieces[static_cast<std::size_t>(i)] =
        DeflatePiece(image, palette, rowBytes, level, height * i / count, height * (i + 1) / count);
  };
  std::vector<std::thread> helpers;
  for (int i = 1; i < count; ++i) {
    try {
      helpers.emplace_back(deflatePiece, i);
    } catch (const std::system_error&) {
      deflatePiece(i);  // no thread to be had: this one does the piece
    }
  }
  deflatePiece(0);
  for (std::thread& helper : helpers) helper.join();

  // The zlib wrapper around the pieces: the header for a 32 KiB window at this level, and the
  // Adler-32 of all the filtered bytes.
  const std::uint8_t compressionMethod = 0x78;
  const int levelHint = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
  std::uint8_t flags = static_cast<std::uint8_t>(levelHint << 6);
  flags = static_cast<std::uint8_t>(flags + (31 - (compressionMethod * 256 + flags) % 31) % 31);
  IdatChunks idat(sink);
  const std::uint8_t header[2] = {compressionMethod, flags};
  if (!idat.Add(header)) return false;
  uLong adler = 1;
  for (const DeflatedPiece& piece : pieces) {
    if (!piece.ok || !idat.Add(piece.bytes)) return false;
    adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.length));
  }
  std::uint8_t trailer[4];
  PutBe32(trailer, static_cast<std::uint32_t>(adler));
  return idat.Add(trailer) && idat.Finish();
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
