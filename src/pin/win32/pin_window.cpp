#include "pin/win32/pin_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "image/dib_header.h"
#include "lang/text_ids.h"
#include "pin/pin_layout.h"
#include "resource.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// The frame's colour: a blue that stands out from most screens.
constexpr COLORREF kFrameColour = RGB(0, 120, 215);

// Draws what `paint` asks of the picture shown at `target`: at 100 % only the rows and columns
// wanted, so that a pin dragged onto the screen's edge costs what it shows, not the whole picture.
void DrawPicture(HDC dc, const Image& picture, const RECT& paint, const RECT& target) {
  RECT wanted;
  if (!IntersectRect(&wanted, &paint, &target)) return;
  const std::vector<std::uint8_t> header = DibHeader(picture);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(header.data());
  const void* bits = picture.Bits().data();
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (width == picture.Width() && height == picture.Height()) {
    const int columns = wanted.right - wanted.left;
    const int rows = wanted.bottom - wanted.top;
    // The DIB's rows count from the bottom.
    const int fromBottom = picture.Height() - (wanted.top - target.top) - rows;
    SetDIBitsToDevice(dc, wanted.left, wanted.top, static_cast<DWORD>(columns), static_cast<DWORD>(rows),
                      wanted.left - target.left, fromBottom, 0, static_cast<UINT>(picture.Height()), bits, info,
                      DIB_RGB_COLORS);
    return;
  }
  // Only the source pixels the wanted part shows are stretched: a pin zoomed past the screen's size
  // would otherwise be scaled whole at every paint.
  const auto source = [](int at, int targetSide, int pictureSide, bool up) {
    const long long scaled = static_cast<long long>(at) * pictureSide;
    return static_cast<int>(up ? (scaled + targetSide - 1) / targetSide : scaled / targetSide);
  };
  const int sourceLeft = source(wanted.left - target.left, width, picture.Width(), false);
  const int sourceTop = source(wanted.top - target.top, height, picture.Height(), false);
  const int sourceRight = std::min(picture.Width(), source(wanted.right - target.left, width, picture.Width(), true));
  const int sourceBottom = std::min(picture.Height(), source(wanted.bottom - target.top, height, picture.Height(), true));
  // Where those source pixels land, so that every pixel keeps the place a whole stretch gives it.
  const auto landing = [](int at, int targetSide, int pictureSide) {
    return static_cast<int>(static_cast<long long>(at) * targetSide / pictureSide);
  };
  const int left = target.left + landing(sourceLeft, width, picture.Width());
  const int top = target.top + landing(sourceTop, height, picture.Height());
  const int right = target.left + landing(sourceRight, width, picture.Width());
  const int bottom = target.top + landing(sourceBottom, height, picture.Height());
  // Scaled without halftoning: the zoom follows the wheel at once, and a pin is looked at, not printed.
  SetStretchBltMode(dc, COLORONCOLOR);
  IntersectClipRect(dc, wanted.left, wanted.top, wanted.right, wanted.bottom);
  // The DIB's rows count from the bottom.
  StretchDIBits(dc, left, top, right - left, bottom - top, sourceLeft, picture.Height() - sourceBottom,
                sourceRight - sourceLeft, sourceBottom - sourceTop, bits, info, DIB_RGB_COLORS, SRCCOPY);
}

enum MenuItem : UINT { kMenuCopy = 1, kMenuSave, kMenuEdit, kMenuZoom100, kMenuClose, kMenuCloseAll };

}  // namespace

bool PinWindow::Open(std::shared_ptr<const Image> picture, const Rect& place) {
  if (!picture || picture->Empty()) return false;
  picture_ = std::move(picture);
  zoom_ = 100;
  opacity_ = 100;
  shown_ = {place.left, place.top, place.left + picture_->Width(), place.top + picture_->Height()};
  const Rect frame = PinWindowRect(shown_);
  if (!Create({TESSELLUM_PIN_WINDOW_CLASS, nullptr, LoadCursorW(nullptr, IDC_SIZEALL), nullptr, CS_DBLCLKS}, L"",
              WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, frame.left, frame.top, frame.Width(), frame.Height())) {
    picture_.reset();
    return false;
  }
  // In front and with the keys, so that Esc closes it at once.
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  return true;
}

void PinWindow::Replace(std::shared_ptr<const Image> picture) {
  if (!IsOpen() || !picture || picture->Empty()) return;
  picture_ = std::move(picture);
  zoom_ = 100;
  Place({shown_.left, shown_.top, shown_.left + picture_->Width(), shown_.top + picture_->Height()}, 0);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void PinWindow::KeepOnTop(bool onTop) {
  if (!IsOpen()) return;
  SetWindowPos(Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void PinWindow::Close() {
  if (Handle()) DestroyWindow(Handle());
}

void PinWindow::Place(const Rect& shown, UINT flags) {
  shown_ = shown;
  const Rect frame = PinWindowRect(shown_);
  SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.Width(), frame.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

void PinWindow::SetZoom(int zoom, Point about) {
  if (zoom == zoom_) return;
  const Rect shown = PinZoomAbout(shown_, zoom_, zoom, about, picture_->Width(), picture_->Height());
  zoom_ = zoom;
  // Everything is painted again: the old pixels need not be kept through the resize.
  Place(shown, SWP_NOCOPYBITS);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void PinWindow::OnWheel(WPARAM wParam, LPARAM lParam) {
  // Whole notches only: a fine wheel's small deltas add up to one.
  static_assert(WHEEL_DELTA == 120);
  const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
  if (notches == 0) return;
  if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) {
    const int opacity = PinOpacityAfterWheel(opacity_, notches);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    // Layered from the first change on: an opaque window moves and paints for less.
    const LONG_PTR exStyle = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED)) SetWindowLongPtrW(Handle(), GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    SetLayeredWindowAttributes(Handle(), 0, PinAlpha(opacity_), LWA_ALPHA);
    return;
  }
  SetZoom(PinZoomAfterWheel(zoom_, notches), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

void PinWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  RECT client;
  GetClientRect(Handle(), &client);
  HBRUSH frame = CreateSolidBrush(kFrameColour);
  FrameRect(dc, &client, frame);
  DeleteObject(frame);
  if (picture_) {
    const RECT target{kPinFrame, kPinFrame, kPinFrame + shown_.Width(), kPinFrame + shown_.Height()};
    // A pin zoomed past the desktop's edges shows nothing there.
    RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
    desktop.right = desktop.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    desktop.bottom = desktop.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&desktop), 2);
    RECT wanted;
    if (IntersectRect(&wanted, &paint.rcPaint, &desktop)) DrawPicture(dc, *picture_, wanted, target);
  }
  EndPaint(Handle(), &paint);
}

void PinWindow::ShowMenu() {
  HMENU menu = CreatePopupMenu();
  const auto item = [&](UINT id, int text) {
    AppendMenuW(menu, MF_STRING, id, ui::Widen(strings_.Lookup(text)).c_str());
  };
  item(kMenuCopy, kTextPinCopy);
  item(kMenuSave, kTextPinSave);
  item(kMenuEdit, kTextPinEdit);
  item(kMenuZoom100, kTextPinZoom100);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  item(kMenuClose, kTextPinClose);
  item(kMenuCloseAll, kTextPinCloseAll);
  POINT at;
  GetCursorPos(&at);
  SetForegroundWindow(Handle());
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, Handle(), nullptr));
  DestroyMenu(menu);
  PostMessageW(Handle(), WM_NULL, 0, 0);
  switch (chosen) {
    case kMenuCopy: requested_(*this, PinRequest::kCopy); break;
    case kMenuSave: requested_(*this, PinRequest::kSave); break;
    case kMenuEdit: requested_(*this, PinRequest::kEdit); break;
    case kMenuZoom100: {
      // About the picture's top-left pixel, where a pin opens.
      SetZoom(100, {shown_.left, shown_.top});
      break;
    }
    case kMenuClose: Close(); break;
    case kMenuCloseAll: requested_(*this, PinRequest::kCloseAll); break;
    default: break;
  }
}

LRESULT PinWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN: {
      SetFocus(Handle());
      POINT pointer{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      grip_ = pointer;
      dragging_ = true;
      SetCapture(Handle());
      return 0;
    }
    case WM_MOUSEMOVE:
      if (dragging_) {
        POINT pointer{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const int dx = pointer.x - grip_.x;
        const int dy = pointer.y - grip_.y;
        if (dx != 0 || dy != 0) {
          Place({shown_.left + dx, shown_.top + dy, shown_.right + dx, shown_.bottom + dy}, SWP_NOSIZE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (dragging_) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      dragging_ = false;
      return 0;
    case WM_LBUTTONDBLCLK:
      Close();
      return 0;
    case WM_RBUTTONUP:
      ShowMenu();
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(wParam, lParam);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        // Only the pin under the pointer: Esc meant for another window that lost the keys to a
        // pin must not close a picture the user is not looking at.
        POINT pointer;
        GetCursorPos(&pointer);
        RECT window;
        GetWindowRect(Handle(), &window);
        if (PtInRect(&window, pointer)) Close();
      }
      return 0;
    case WM_DPICHANGED:
      // A pixel of the picture stays a pixel of the screen on a monitor of any DPI.
      return 0;
    case WM_NCDESTROY:
      // Closing lets go of the picture at once.
      picture_.reset();
      dragging_ = false;
      break;
    default:
      break;
  }
  return ui::Window::HandleMessage(message, wParam, lParam);
}

}  // namespace tessellum
