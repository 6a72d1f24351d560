#include "capture/win32/preview_picture.h"

#include <commctrl.h>

#include "capture/picture_fit.h"
#include "capture/win32/dib.h"

namespace tessellum {

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

PreviewPicture::~PreviewPicture() {
  if (control_) RemoveWindowSubclass(control_, &PreviewPicture::Proc, kSubclassId);
}

bool PreviewPicture::Attach(HWND control, const Image& image) {
  image_ = &image;
  if (!SetWindowSubclass(control, &PreviewPicture::Proc, kSubclassId,
                         reinterpret_cast<DWORD_PTR>(this))) {
    return false;
  }
  control_ = control;
  return true;
}

void PreviewPicture::Refresh() {
  if (control_) InvalidateRect(control_, nullptr, FALSE);
}

void PreviewPicture::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(control_, &ps);
  RECT client;
  GetClientRect(control_, &client);
  Rect picture{};
  if (!image_->Empty()) {
    picture = FitPicture(image_->Width(), image_->Height(), client.right, client.bottom);
    DrawImage(dc, *image_, picture);
  }
  // The box around the picture, without painting over it (no flicker while it repaints).
  HRGN around = CreateRectRgn(0, 0, client.right, client.bottom);
  HRGN inside = CreateRectRgn(picture.left, picture.top, picture.right, picture.bottom);
  CombineRgn(around, around, inside, RGN_DIFF);
  FillRgn(dc, around, GetSysColorBrush(COLOR_BTNFACE));
  DeleteObject(inside);
  DeleteObject(around);
  EndPaint(control_, &ps);
}

LRESULT CALLBACK PreviewPicture::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
  auto* picture = reinterpret_cast<PreviewPicture*>(self);
  switch (message) {
    case WM_PAINT:
      picture->Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, &PreviewPicture::Proc, kSubclassId);
      picture->control_ = nullptr;
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace tessellum
