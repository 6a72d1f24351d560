/*
 * Turns a packed DIB into a 32-bit opaque image. The reader walks the block with one offset, `at`,
 * which moves past the header, any masks and the colour table until it stands on the rows; the
 * checks must keep their order, as later reads rely on the sizes tested before them. Pixels of up
 * to 8 bits go through the palette, deeper ones through a Channel per colour. Alpha is settled in
 * a last pass, once all pixels have been seen.
 */
#include "image/opened_picture.h"

#include <array>
#include <bit>
#include <new>


namespace tessellum {

namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitfields = 3;
constexpr std::uint32_t kAlphaBitfields = 6;
constexpr std::size_t kInfoHeaderSize = 40;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  // The top byte is cast first, because as a promoted int a value of 128 or more shifted by 24
  // would reach the sign bit. The caller must have checked that at + 3 lies inside the span.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// One channel of a bitfield pixel, brought to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;
  explicit Channel(std::uint32_t m) : mask(m) {
    // A zero mask has 32 trailing zeros, and a shift by 32 is undefined; max stays 0, and Of then
    // returns 0.
    if (!m) return;
    // Mask 0x03E0 gives shift 5 and max 31.
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  std::uint8_t Of(std::uint32_t pixel) const {
    if (!max) return 0;
    const std::uint32_t v = (pixel & mask) >> shift;
    // Adding max / 2 rounds to the nearest: with max 31, v = 16 gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }
};

}  // namespace

std::optional<Image> AllocatePicture(int width, int height, PictureProblem& problem) {
  if (width <= 0 || height <= 0) {
    problem = PictureProblem::kNotAPicture;
    return std::nullopt;
  }
  if (width > kLargestPictureSide || height > kLargestPictureSide) {
    problem = PictureProblem::kTooBig;
    return std::nullopt;
  }
  try {
    Image picture = Image::Allocate(width, height, 32);
    problem = PictureProblem::kNone;
    return picture;
  } catch (const std::bad_alloc&) {
    problem = PictureProblem::kTooBig;
    return std::nullopt;
  }
}

void FlattenOverWhite(Image& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 4) {
      const int a = p[3];
      // The 127 rounds to the nearest. A value of 100 at alpha 128 gives (12800 + 32385 + 127) /
      // 255 = 177; at alpha 0 the result is 255 whatever the colour was.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>((p[k] * a + 255 * (255 - a) + 127) / 255);
      p[3] = 255;
    }
  }
}

std::optional<Image> PictureOfPackedDib(std::span<const std::uint8_t> dib, PictureProblem& problem) {
  // Set ahead so that the early returns below report it; AllocatePicture later replaces it with
  // its own result.
  problem = PictureProblem::kNotAPicture;
  if (dib.size() < kInfoHeaderSize) return std::nullopt;
  const std::uint32_t headerSize = U32(dib, 0);
  if (headerSize < kInfoHeaderSize || headerSize > dib.size()) return std::nullopt;
  const std::int32_t width = static_cast<std::int32_t>(U32(dib, 4));
  const std::int32_t rawHeight = static_cast<std::int32_t>(U32(dib, 8));
  const int bits = U16(dib, 14);
  const std::uint32_t compression = U32(dib, 16);
  std::uint32_t coloursUsed = U32(dib, 32);
  // INT32_MIN is refused because it has no positive counterpart, and the negation below would
  // overflow.
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || U16(dib, 12) != 1) return std::nullopt;
  const bool topDown = rawHeight < 0;
  const int height = topDown ? -rawHeight : rawHeight;

  std::size_t at = headerSize;
  std::uint32_t masks[4] = {0, 0, 0, 0};
  const bool bitfields = compression == kBitfields || compression == kAlphaBitfields;
  if (bitfields) {
    if (bits != 16 && bits != 32) return std::nullopt;
    const std::size_t count = compression == kAlphaBitfields ? 4 : 3;
    // A header of 56 bytes or more holds the masks itself, at offsets 40 to 55, so `at` already
    // stands behind them and does not move.
    if (headerSize >= kInfoHeaderSize + 16) {
      for (std::size_t i = 0; i < 4; ++i) masks[i] = U32(dib, kInfoHeaderSize + 4 * i);
    } else {
      // After the 40-byte header, the masks come first.
      if (dib.size() < at + 4 * count) return std::nullopt;
      for (std::size_t i = 0; i < count; ++i) masks[i] = U32(dib, at + 4 * i);
      at += 4 * count;
    }
  } else if (compression != kRgb) {
    return std::nullopt;  // run-length and embedded JPEG or PNG are not what a clipboard DIB holds
  } else if (bits == 16) {
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else if (bits == 32 || bits == 24) {
    masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    // A V4/V5 header may still declare which byte is alpha.
    if (bits == 32 && headerSize >= kInfoHeaderSize + 16) masks[3] = U32(dib, kInfoHeaderSize + 12);
  } else if (bits != 1 && bits != 4 && bits != 8) {
    return std::nullopt;
  }

  std::array<PaletteEntry, 256> palette{};
  if (bits <= 8) {
    // Zero stands for a full table, 16 entries at 4 bits. The upper bound also keeps the loop
    // below inside the 256 entries of `palette`.
    if (coloursUsed == 0 || coloursUsed > (1u << bits)) coloursUsed = 1u << bits;
    if (dib.size() < at + 4 * std::size_t{coloursUsed}) return std::nullopt;
    for (std::uint32_t i = 0; i < coloursUsed; ++i) {
      palette[i] = {dib[at + 4 * i + 2], dib[at + 4 * i + 1], dib[at + 4 * i]};
    }
    at += 4 * std::size_t{coloursUsed};
  } else if (!bitfields && coloursUsed <= 256) {
    at += 4 * std::size_t{coloursUsed};  // an optional table for palette displays, unused here
  }

  // Tested before the row data, so an oversized picture is reported as too big even when its rows
  // are cut short.
  if (width > kLargestPictureSide || height > kLargestPictureSide) {
    problem = PictureProblem::kTooBig;
    return std::nullopt;
  }
  const std::size_t stride = Image::RowStride(width, bits);
  // The first test keeps the subtraction from wrapping below zero; dividing by the stride, rather
  // than multiplying it by the height, leaves no product to overflow.
  if (at > dib.size() || (dib.size() - at) / stride < static_cast<std::size_t>(height)) return std::nullopt;
  std::optional<Image> picture = AllocatePicture(width, height, problem);
  if (!picture) return std::nullopt;

  const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    // Bottom-up rows are read from the end: with height 3, y = 0 takes stored row 2.
    const std::uint8_t* source = dib.data() + at + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
    std::uint8_t* out = picture->Row(y);
    for (int x = 0; x < width; ++x, out += 4) {
      if (bits <= 8) {
        const int perByte = 8 / bits;
        // The leftmost pixel is in the high bits: at 4 bits, x = 3 reads byte 1 with shift 0.
        const int index = (source[x / perByte] >> ((perByte - 1 - x % perByte) * bits)) & ((1 << bits) - 1);
        const PaletteEntry& c = palette[static_cast<std::size_t>(index)];
        out[0] = c.blue, out[1] = c.green, out[2] = c.red, out[3] = 255;
        continue;
      }
      std::uint32_t pixel = 0;
      const std::uint8_t* s = source + static_cast<std::size_t>(x) * (bits / 8);
      // Taken from the last byte down, as the value is little-endian: bytes 11 22 33 become
      // 0x332211.
      for (int k = bits / 8 - 1; k >= 0; --k) pixel = (pixel << 8) | s[k];
      out[0] = blue.Of(pixel), out[1] = green.Of(pixel), out[2] = red.Of(pixel);
      out[3] = alpha.max ? alpha.Of(pixel) : 255;
      anyAlpha = anyAlpha || out[3] != 0;
    }
  }
  if (alpha.max) {
    if (anyAlpha) {
      FlattenOverWhite(*picture);
    } else {
      // Every pixel fully clear: the writer left the byte 0, and meant an opaque picture.
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture->Row(y)[4 * x + 3] = 255;
      }
    }
  }
  problem = PictureProblem::kNone;
  return picture;
}

}  // namespace tessellum
