#include "output/win32/clipboard_picture.h"

#include <span>

#include "output/clipboard_retry.h"
#include "output/win32/clipboard.h"

namespace tessellum {

namespace {

// The user waits at the menu item: a second of tries, not the five a shot's copy gets.
constexpr int kOpenAttempts = 20;
static_assert(kOpenAttempts * ClipboardRetry::kTryEveryMs <= 1000);

// The first picture format in the clipboard's own order: formats the system makes from another
// come after those a program put there, so this is the picture as its program gave it.
UINT FirstPictureFormat() {
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    if (format == CF_DIB || format == CF_DIBV5 || format == CF_BITMAP) return format;
  }
  return 0;
}

std::optional<Image> FromPackedDib(UINT format, PictureProblem& problem) {
  problem = PictureProblem::kNotAPicture;
  HANDLE data = GetClipboardData(format);
  if (!data) return std::nullopt;
  const SIZE_T size = GlobalSize(data);
  const void* bytes = GlobalLock(data);
  if (!bytes) return std::nullopt;
  std::optional<Image> picture =
      PictureOfPackedDib(std::span(static_cast<const std::uint8_t*>(bytes), size), problem);
  GlobalUnlock(data);
  return picture;
}

std::optional<Image> FromBitmap(PictureProblem& problem) {
  problem = PictureProblem::kNotAPicture;
  auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP header{};
  if (!bitmap || !GetObjectW(bitmap, sizeof header, &header)) return std::nullopt;
  std::optional<Image> picture = AllocatePicture(header.bmWidth, header.bmHeight, problem);
  if (!picture) return std::nullopt;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), header.bmWidth, header.bmHeight, 1, 32, BI_RGB};
  // Bottom-up, as the image holds its rows.
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.bmHeight), picture->Bits().data(), &info,
                             DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != header.bmHeight) {
    problem = PictureProblem::kNotAPicture;
    return std::nullopt;
  }
  for (std::size_t i = 3; i < picture->SizeInBytes(); i += 4) picture->Bits()[i] = 255;
  return picture;
}

}  // namespace

bool ClipboardHoldsPicture() {
  return IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_DIBV5) ||
         IsClipboardFormatAvailable(CF_BITMAP);
}

std::optional<Image> ReadClipboardPicture(HWND owner, PictureProblem* problem) {
  PictureProblem why = PictureProblem::kUnreadable;
  std::optional<Image> picture;
  if (OpenClipboardPatiently(owner, kOpenAttempts, static_cast<DWORD>(ClipboardRetry::kTryEveryMs))) {
    const UINT format = FirstPictureFormat();
    why = PictureProblem::kNotAPicture;
    if (format == CF_BITMAP) {
      picture = FromBitmap(why);
    } else if (format != 0) {
      picture = FromPackedDib(format, why);
    }
    CloseClipboard();
  }
  if (problem) *problem = picture ? PictureProblem::kNone : why;
  return picture;
}

}  // namespace tessellum
