// The screenshot image as every part of the program sees it: a device-independent bitmap in the
// display's own depth, rows bottom-up as Windows stores them, with its palette where the depth has
// one. The pixel memory belongs to a storage object, so that the Windows layer can hand over the
// very memory the screen was copied into (no second copy of the pixels). A finished image may give
// a read-only second hold of its pixels (`ShareReadOnly`), which keeps them alive on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tessellum {

struct PaletteEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Owns the pixel memory of an image.
class PixelStorage {
 public:
  virtual ~PixelStorage() = default;
  virtual std::uint8_t* Data() = 0;
};

class Image {
 public:
  Image() = default;
  Image(Image&&) = default;
  Image& operator=(Image&&) = default;
  // One image, one writer of its pixels: copies would alias them, so there are none. The one way
  // to a second hold is `ShareReadOnly`.
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // An image with pixel memory of its own, zero-filled. Depth is 1, 4, 8, 16 (5-5-5), 24 or 32 bits.
  static Image Allocate(int width, int height, int bitsPerPixel);

  // An image over memory that `storage` owns, laid out as RowStride(width, bitsPerPixel) per row.
  static Image Adopt(int width, int height, int bitsPerPixel, std::unique_ptr<PixelStorage> storage);

  // Bytes per row: rows are padded to a multiple of four bytes.
  static std::size_t RowStride(int width, int bitsPerPixel);

  bool Empty() const { return storage_ == nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bitsPerPixel_; }
  std::size_t Stride() const { return stride_; }
  std::size_t SizeInBytes() const { return stride_ * static_cast<std::size_t>(height_); }

  // All rows, the bottom row first.
  std::span<std::uint8_t> Bits() { return {Data(), SizeInBytes()}; }
  std::span<const std::uint8_t> Bits() const { return {Data(), SizeInBytes()}; }

  // Row y counted from the top of the picture.
  std::uint8_t* Row(int y) { return Data() + stride_ * static_cast<std::size_t>(height_ - 1 - y); }
  const std::uint8_t* Row(int y) const {
    return Data() + stride_ * static_cast<std::size_t>(height_ - 1 - y);
  }

  // The colour table of depths up to 8 bits (the system palette on a palette display).
  const std::vector<PaletteEntry>& Palette() const { return palette_; }
  void SetPalette(std::vector<PaletteEntry> palette) { palette_ = std::move(palette); }

  PixelStorage* Storage() const { return storage_.get(); }

  // A second hold of the same pixels, read only, not a copy: they stay alive (on any thread) until
  // both this image and the hold have let go. Take it from a finished image only; from then on its
  // owner must not write the pixels, or the hold sees the change.
  std::shared_ptr<const Image> ShareReadOnly() const;

 private:
  std::uint8_t* Data() const { return storage_ ? storage_->Data() : nullptr; }

  int width_ = 0;
  int height_ = 0;
  int bitsPerPixel_ = 0;
  std::size_t stride_ = 0;
  std::shared_ptr<PixelStorage> storage_;
  std::vector<PaletteEntry> palette_;
};

}  // namespace tessellum
