/*
 * Decodes a picture file into an opaque 32-bit image in two stages: the bytes are loaded and the
 * file closed, then the system's decoder works on them in memory. `problem` is rewritten as the
 * stages pass, so that an early return leaves the reason that fits the step that failed, and it
 * becomes kNone only at the very end. The stream reads the loaded bytes in place, so they must
 * outlive the COM objects.
 */
#include "output/win32/picture_file_read.h"

#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <new>
#include <vector>

#include "ui/com.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// Bigger than any picture of kLargestPictureSide squared the system's formats would hold sensibly.
constexpr LONGLONG kLargestFile = 1LL << 31;

// Owns one COM reference and releases it on every way out of the scope. Its address operator gives
// the address of the raw pointer, for creating calls to fill; use it on an empty holder only, as a
// pointer already held would be overwritten without a release.
template <typename T>
struct Released {
  T* p = nullptr;
  ~Released() {
    if (p) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

std::optional<std::vector<BYTE>> ReadWholeFile(const std::string& path, PictureProblem& problem) {
  const std::wstring wide = ui::Widen(path);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A path that leads nowhere counts as missing; other failures, such as a sharing violation
    // while a program has the file open for writing, count as unreadable.
    problem = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
                      error == ERROR_BAD_NETPATH || error == ERROR_INVALID_DRIVE
                  ? PictureProblem::kMissing
                  : PictureProblem::kUnreadable;
    return std::nullopt;
  }
  std::optional<std::vector<BYTE>> bytes;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) {
    problem = PictureProblem::kUnreadable;
  } else if (size.QuadPart > kLargestFile) {
    problem = PictureProblem::kTooBig;
  } else {
    try {
      bytes.emplace(static_cast<std::size_t>(size.QuadPart));
      std::size_t done = 0;
      while (done < bytes->size()) {
        DWORD read = 0;
        // ReadFile takes a 32-bit count, so the file comes in pieces of at most 16 MiB: one of 40
        // MiB asks for 16, 16 and then 8.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes->size() - done, 1 << 24));
        // Success with zero bytes means the file ended before the size asked for earlier; without
        // this test the loop would never finish. The size check below then drops the partial
        // buffer.
        if (!ReadFile(file, bytes->data() + done, chunk, &read, nullptr) || read == 0) break;
        done += read;
      }
      if (done != bytes->size()) {
        bytes.reset();
        problem = PictureProblem::kUnreadable;
      }
    } catch (const std::bad_alloc&) {
      bytes.reset();
      problem = PictureProblem::kTooBig;
    }
  }
  CloseHandle(file);
  return bytes;
}

// Formats that have no alpha and no palette (a palette may name a clear colour).
bool IsOpaqueFormat(const WICPixelFormatGUID& format) {
  for (const GUID& opaque : {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppRGB, GUID_WICPixelFormat32bppBGR,
                             GUID_WICPixelFormat48bppRGB, GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat16bppGray,
                             GUID_WICPixelFormatBlackWhite, GUID_WICPixelFormat16bppBGR555,
                             GUID_WICPixelFormat16bppBGR565}) {
    if (IsEqualGUID(format, opaque)) return true;
  }
  return false;
}

}  // namespace

std::optional<Image> ReadPictureFile(const std::string& path, PictureProblem& problem) {
  const std::optional<std::vector<BYTE>> bytes = ReadWholeFile(path, problem);
  if (!bytes) return std::nullopt;
  problem = PictureProblem::kNotAPicture;
  // The memory stream takes its length as a DWORD, so a larger size would be cut by the cast
  // below.
  if (bytes->empty() || bytes->size() > MAXDWORD) return std::nullopt;
  ui::UseComOnThisThread();
  Released<IWICImagingFactory> factory;
  // The first factory: the one Windows 7 has without its platform update.
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(&factory)))) {
    return std::nullopt;
  }
  Released<IWICStream> stream;
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes->data()), static_cast<DWORD>(bytes->size())))) {
    return std::nullopt;
  }
  Released<IWICBitmapDecoder> decoder;
  Released<IWICBitmapFrameDecode> frame;
  if (FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame))) {
    return std::nullopt;
  }
  UINT width = 0, height = 0;
  if (FAILED(frame->GetSize(&width, &height))) return std::nullopt;
  // Compared as unsigned before the casts to int further down, so a huge size cannot slip through
  // as a negative number.
  if (width > static_cast<UINT>(kLargestPictureSide) || height > static_cast<UINT>(kLargestPictureSide)) {
    problem = PictureProblem::kTooBig;
    return std::nullopt;
  }
  // A picture without alpha is converted straight to the image's layout; one with alpha (or a
  // palette that may hold a clear colour) premultiplied, so that white can show through it.
  WICPixelFormatGUID source{};
  // If the format stays unset, the zero GUID matches no opaque format and the picture takes the
  // premultiplied route.
  frame->GetPixelFormat(&source);
  const bool opaque = IsOpaqueFormat(source);
  std::optional<Image> picture = AllocatePicture(static_cast<int>(width), static_cast<int>(height), problem);
  if (!picture) return std::nullopt;
  const auto stride = static_cast<UINT>(picture->Stride());
  Released<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, opaque ? GUID_WICPixelFormat32bppBGR : GUID_WICPixelFormat32bppPBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
    return std::nullopt;
  }
  // Row by row, the top first as decoders make them, into the image's bottom-up rows.
  for (UINT y = 0; y < height; ++y) {
    const WICRect row{0, static_cast<INT>(y), static_cast<INT>(width), 1};
    if (FAILED(converter->CopyPixels(&row, stride, stride, picture->Row(static_cast<int>(y))))) {
      // Cut short or damaged past its header.
      problem = PictureProblem::kNotAPicture;
      return std::nullopt;
    }
  }
  std::uint8_t* bits = picture->Bits().data();
  for (std::size_t i = 0; i < picture->SizeInBytes(); i += 4) {
    // Premultiplied: white shows through by what the alpha leaves.
    const int clear = opaque ? 0 : 255 - bits[i + 3];
    // Half-transparent red arrives as red 128, alpha 128: `clear` is 127, so red becomes 255 and
    // green and blue 127, which is pink. A fully clear pixel becomes white. The cap at 255 keeps a
    // colour greater than its alpha from wrapping round.
    if (clear) {
      for (int k = 0; k < 3; ++k) bits[i + k] = static_cast<std::uint8_t>(std::min(255, bits[i + k] + clear));
    }
    // Needed on the opaque route too, where the converted format leaves the fourth byte without a
    // meaning.
    bits[i + 3] = 255;
  }
  problem = PictureProblem::kNone;
  return picture;
}

}  // namespace tessellum
