#include "output/win32/picture_file.h"

#include <windows.h>
#include <wincodec.h>

#include <cstring>
#include <new>
#include <vector>

#include "ui/com.h"

namespace tessellum {

namespace {

// Releases a COM object at the end of its scope.
template <typename T>
struct Held {
  T* object = nullptr;
  ~Held() {
    if (object) object->Release();
  }
  T** Put() { return &object; }
  T* operator->() const { return object; }
};

}  // namespace

std::optional<Image> ReadPictureFile(const std::wstring& path) {
  ui::UseComOnThisThread();
  Held<IWICImagingFactory> factory;
  Held<IWICBitmapDecoder> decoder;
  Held<IWICBitmapFrameDecode> frame;
  Held<IWICFormatConverter> converter;
  UINT width = 0;
  UINT height = 0;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.Put()))) ||
      FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                decoder.Put())) ||
      FAILED(decoder->GetFrame(0, frame.Put())) || FAILED(factory->CreateFormatConverter(converter.Put())) ||
      FAILED(converter->Initialize(frame.object, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 65535 || height > 65535) {
    return std::nullopt;
  }
  Image picture;
  try {
    picture = Image::Allocate(static_cast<int>(width), static_cast<int>(height), 32);
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // a picture too large for the memory left is one that cannot be read
  }
  // The codecs give rows from the top, the picture keeps them from the bottom.
  const UINT stride = width * 4;
  std::vector<BYTE> row(stride);
  for (UINT y = 0; y < height; ++y) {
    const WICRect line{0, static_cast<INT>(y), static_cast<INT>(width), 1};
    if (FAILED(converter->CopyPixels(&line, stride, stride, row.data()))) return std::nullopt;
    std::memcpy(picture.Row(static_cast<int>(y)), row.data(), stride);
  }
  return picture;
}

}  // namespace tessellum
