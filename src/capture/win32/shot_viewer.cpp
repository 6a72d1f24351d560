#include "capture/win32/shot_viewer.h"

#include <windowsx.h>

#include "capture/picture_fit.h"
#include "capture/win32/dib.h"
#include "capture/win32/screen_capture.h"
#include "lang/text_ids.h"
#include "resource.h"
#include "ui/buffered_paint.h"
#include "ui/text.h"

namespace tessellum {

namespace {

enum MenuCommand : UINT { kFullscreen = 1, kViewNormal, kClose };

constexpr DWORD kBorderedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kBorderlessStyle = WS_POPUP;

Rect ToRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

bool ShotViewer::Create() {
  ClassInfo info{TESSELLUM_VIEWER_WINDOW_CLASS};
  info.icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  info.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  info.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  return Window::Create(info, L"", kBorderlessStyle, 0, 0, 0, 1, 1);
}

Rect ShotViewer::Bounds() const {
  RECT r;
  GetWindowRect(Handle(), &r);
  return ToRect(r);
}

void ShotViewer::SetBorder(bool sizeable) {
  LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  style &= ~static_cast<LONG_PTR>(kBorderedStyle | kBorderlessStyle | WS_MAXIMIZE | WS_MINIMIZE);
  style |= sizeable ? kBorderedStyle : kBorderlessStyle;
  SetWindowLongPtrW(Handle(), GWL_STYLE, style);
}

void ShotViewer::ShowPicture(const Image& image, const Rect& place) {
  image_ = &image;
  SetBorder(true);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, kBorderedStyle, FALSE, 0);
  const std::vector<Monitor> monitors = DesktopMonitors();
  const Monitor* monitor = MonitorOf(monitors, place);
  if (!monitor) return;
  const Rect bounds = layout_.ShowPicture(image.Width(), image.Height(), monitor->workArea,
                                          {frame.right - frame.left, frame.bottom - frame.top});
  // Shown here, the window reports the bounds it really took (a minimum width, say) as normal.
  SetWindowPos(Handle(), HWND_TOP, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
               SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  SetForegroundWindow(Handle());
  InvalidateRect(Handle(), nullptr, FALSE);
}

void ShotViewer::Fullscreen() {
  // The whole of the monitor the window is on now: where the shot was, or where the user took it.
  MONITORINFO info{sizeof info};
  if (!GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &info)) return;
  std::optional<Rect> bounds = layout_.EnterFullScreen(Bounds(), ToRect(info.rcMonitor));
  if (!bounds) return;
  // The frame changes in place: the new style and the new bounds take effect in one step.
  SetBorder(false);
  SetWindowPos(Handle(), HWND_TOP, bounds->left, bounds->top, bounds->Width(), bounds->Height(),
               SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  SetForegroundWindow(Handle());
}

void ShotViewer::ViewNormal() {
  std::optional<Rect> bounds = layout_.BoundsToRestore();
  if (!bounds) return;
  SetBorder(true);
  SetWindowPos(Handle(), HWND_TOP, bounds->left, bounds->top, bounds->Width(), bounds->Height(),
               SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  layout_.Restored();
  SetForegroundWindow(Handle());
}

void ShotViewer::Toggle() {
  if (layout_.FullScreen()) {
    ViewNormal();
  } else {
    Fullscreen();
  }
}

void ShotViewer::Close() {
  // Hidden, never destroyed: shrunk to 1 x 1 and without the image until the next viewing.
  ShowWindow(Handle(), SW_HIDE);
  SetBorder(false);
  image_ = nullptr;
  SetWindowPos(Handle(), nullptr, 0, 0, 1, 1,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void ShotViewer::Activated() {
  SetWindowTextW(Handle(), ui::Widen("Tessellum - " + strings_.Lookup(kTextViewerCaption)).c_str());
  fullscreenText_ = ui::Widen(strings_.Lookup(kTextViewerFullScreen));
  viewNormalText_ = ui::Widen(strings_.Lookup(kTextViewerNormalSize));
  closeText_ = ui::Widen(strings_.Lookup(kTextViewerClose));
}

void ShotViewer::ShowMenu(LPARAM at) {
  POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (at == -1) {  // from the keyboard: at the window's corner
    point = {0, 0};
    ClientToScreen(Handle(), &point);
  }
  // Of the two view items only the one that leads out of the current state is there, and it
  // carries Alt+Enter.
  HMENU menu = CreatePopupMenu();
  if (layout_.FullScreen()) {
    AppendMenuW(menu, MF_STRING, kViewNormal, (viewNormalText_ + L"\tAlt+Enter").c_str());
  } else {
    AppendMenuW(menu, MF_STRING, kFullscreen, (fullscreenText_ + L"\tAlt+Enter").c_str());
  }
  AppendMenuW(menu, MF_STRING, kClose, (closeText_ + L"\tEsc").c_str());
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0, Handle(), nullptr));
  DestroyMenu(menu);
  if (command == kFullscreen) Fullscreen();
  if (command == kViewNormal) ViewNormal();
  if (command == kClose) Close();
}

void ShotViewer::Paint() {
  // Drawn off screen and put on the window in one piece: no flicker while it is resized.
  ui::BufferedPaint paint(Handle(), ui::BufferedPaint::Area::kClient);
  const RECT& client = paint.Bounds();
  FillRect(paint.Dc(), &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (image_ && !image_->Empty()) {
    DrawImage(paint.Dc(), *image_,
              FitPicture(image_->Width(), image_->Height(), client.right, client.bottom));
  }
}

LRESULT ShotViewer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) Activated();
      break;
    case WM_WINDOWPOSCHANGED:
      if ((GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_CAPTION) && !IsIconic(Handle())) {
        layout_.Resized(Bounds());
      }
      break;
    case WM_LBUTTONDBLCLK:
      Toggle();
      return 0;
    case WM_CONTEXTMENU:
      ShowMenu(lParam);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        Close();
        return 0;
      }
      break;
    case WM_SYSKEYDOWN:
      if (wParam == VK_RETURN && (HIWORD(lParam) & KF_ALTDOWN)) {
        Toggle();
        return 0;
      }
      break;
    case WM_SYSCHAR:
      if (wParam == VK_RETURN) return 0;  // Alt+Enter is ours: no menu beep
      break;
    case WM_CLOSE:
      Close();
      return 0;
    default:
      break;
  }
  return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace tessellum
