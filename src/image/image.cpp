#include "image/image.h"

namespace tessellum {

namespace {

class OwnPixels : public PixelStorage {
 public:
  explicit OwnPixels(std::size_t size) : bytes_(size) {}
  std::uint8_t* Data() override { return bytes_.data(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::size_t Image::RowStride(int width, int bitsPerPixel) {
  std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel);
  return (bits + 31) / 32 * 4;
}

Image Image::Allocate(int width, int height, int bitsPerPixel) {
  std::size_t size = RowStride(width, bitsPerPixel) * static_cast<std::size_t>(height);
  return Adopt(width, height, bitsPerPixel, std::make_unique<OwnPixels>(size));
}

Image Image::Adopt(int width, int height, int bitsPerPixel, std::unique_ptr<PixelStorage> storage) {
  Image image;
  image.width_ = width;
  image.height_ = height;
  image.bitsPerPixel_ = bitsPerPixel;
  image.stride_ = RowStride(width, bitsPerPixel);
  image.storage_ = std::move(storage);
  return image;
}

std::shared_ptr<const Image> Image::ShareReadOnly() const {
  auto hold = std::make_shared<Image>();
  hold->width_ = width_;
  hold->height_ = height_;
  hold->bitsPerPixel_ = bitsPerPixel_;
  hold->stride_ = stride_;
  hold->storage_ = storage_;
  hold->palette_ = palette_;
  return hold;
}

}  // namespace tessellum
