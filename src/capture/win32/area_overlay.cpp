#include "capture/win32/area_overlay.h"

#include <windowsx.h>

#include "image/image_area.h"
#include "capture/win32/dib.h"
#include "lang/text_ids.h"
#include "resource.h"
#include "ui/buffered_paint.h"
#include "ui/foreground.h"
#include "ui/popup_menu.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// Posted on losing the activation: the foreground is taken back once the change is complete.
constexpr UINT kReclaimForeground = WM_APP + 1;

HCURSOR RectCursor() {
  static HCURSOR cursor = [] {
    HCURSOR own = LoadCursorW(GetModuleHandleW(nullptr), L"RECT");
    return own ? own : LoadCursorW(nullptr, IDC_ARROW);
  }();
  return cursor;
}

HCURSOR CursorOf(SelectionCursor cursor) {
  switch (cursor) {
    case SelectionCursor::kSizeWestEast:
      return LoadCursorW(nullptr, IDC_SIZEWE);
    case SelectionCursor::kSizeNorthSouth:
      return LoadCursorW(nullptr, IDC_SIZENS);
    case SelectionCursor::kSizeNorthWestSouthEast:
      return LoadCursorW(nullptr, IDC_SIZENWSE);
    case SelectionCursor::kSizeNorthEastSouthWest:
      return LoadCursorW(nullptr, IDC_SIZENESW);
    case SelectionCursor::kMove:
      return LoadCursorW(nullptr, IDC_SIZEALL);
    case SelectionCursor::kRect:
      break;
  }
  return RectCursor();
}

OverlayKey KeyOf(WPARAM virtualKey) {
  if (virtualKey == VK_RETURN) return OverlayKey::kEnter;
  if (virtualKey == VK_ESCAPE) return OverlayKey::kEscape;
  return OverlayKey::kOther;
}

// The outline inverts every pixel it covers, whatever lies under it; the gaps between the dots
// leave the picture alone.
void DrawOutline(HDC dc, const Rect& bounds) {
  HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  HGDIOBJ previousPen = SelectObject(dc, pen);
  HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  SetROP2(dc, R2_NOT);
  SetBkMode(dc, TRANSPARENT);
  Rectangle(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);
  DeleteObject(pen);
}

}  // namespace

bool AreaOverlay::Open(HWND owner, Image frozen, const Rect& place, Closed closed) {
  // The picture is drawn straight from its DIB section, as the screen copy makes it.
  auto* pixels = dynamic_cast<DibSectionPixels*>(frozen.Storage());
  if (!pixels) return false;
  if (!Handle()) {
    ClassInfo info{TESSELLUM_OVERLAY_WINDOW_CLASS};
    info.cursor = RectCursor();
    info.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    if (!Create(info, L"Tessellum", WS_POPUP, WS_EX_TOPMOST, place.left, place.top, frozen.Width(),
                frozen.Height(), owner)) {
      return false;
    }
  }
  frozenBitmap_ = pixels->Bitmap();
  frozen_ = std::move(frozen);
  closed_ = std::move(closed);
  place_ = place;
  // Sized to the desktop as it is now, so that the overlay covers it after a change of resolution
  // or of the monitors.
  selection_ = AreaSelection(frozen_.Width(), frozen_.Height());
  shown_ = true;
  SetWindowPos(Handle(), HWND_TOPMOST, place.left, place.top, frozen_.Width(), frozen_.Height(), SWP_NOACTIVATE);
  ShowWindow(Handle(), SW_SHOW);
  UpdateWindow(Handle());
  ui::BringWindowToForeground(Handle());
  return true;
}

void AreaOverlay::Cancel() {
  if (shown_) Finish(std::nullopt);
}

void AreaOverlay::Confirm() {
  if (!shown_ || !selection_.HasSelection()) return;
  const Rect rect = selection_.Bounds();
  shown_ = false;
  ShowWindow(Handle(), SW_HIDE);
  Image image = NewDibImage(rect.Width(), rect.Height(), frozen_.BitsPerPixel(), frozen_.Palette());
  if (image.Empty()) {
    // No memory for the shot: it fails as a capture does, with a beep.
    MessageBeep(0);
    Finish(std::nullopt);
    return;
  }
  CopyArea(frozen_, rect, image);
  // The selection is in the picture's own coordinates, whose (0,0) is the desktop's top-left.
  Finish(Area{std::move(image), {rect.left + place_.left, rect.top + place_.top, rect.right + place_.left,
                                 rect.bottom + place_.top}});
}

void AreaOverlay::Finish(std::optional<Area> area) {
  shown_ = false;
  ShowWindow(Handle(), SW_HIDE);
  // A hidden overlay holds no screen-sized bitmap.
  selection_ = AreaSelection(0, 0);
  frozenBitmap_ = nullptr;
  frozen_ = Image();
  // Last: what the owner does next may end the program and destroy this window.
  Closed closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed(std::move(area));
}

void AreaOverlay::Carry(OverlayCommands commands) {
  if (commands.confirm) Confirm();
  if (commands.close) Cancel();
}

void AreaOverlay::PollKeys() {
  Carry(PolledCommands(shown_, GetKeyState(VK_RETURN) < 0, GetKeyState(VK_ESCAPE) < 0));
}

void AreaOverlay::ShowPopup() {
  HMENU menu = CreatePopupMenu();
  const UINT applyState = selection_.ApplyEnabled() ? MF_ENABLED : MF_GRAYED;
  AppendMenuW(menu, MF_STRING | applyState, IDM_OVERLAY_APPLY,
              (ui::Widen(strings_.Lookup(kTextOverlayApply)) + L"\tEnter").c_str());
  AppendMenuW(menu, MF_STRING, IDM_OVERLAY_CANCEL,
              (ui::Widen(strings_.Lookup(kTextOverlayCancel)) + L"\tEsc").c_str());
  ui::TrackPopupMenuAtCursor(Handle(), menu);
}

POINT AreaOverlay::CursorPosition() const {
  // Where the pointer is now, not where a queued message says it was.
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(Handle(), &at);
  return at;
}

void AreaOverlay::UpdateCursor() {
  const POINT at = CursorPosition();
  SetCursor(CursorOf(selection_.CursorAt(at.x, at.y)));
}

void AreaOverlay::Changed(const Rect& before, bool wasVisible) {
  const Rect now = selection_.Bounds();
  const bool visible = selection_.Visible();
  if (now != before || visible != wasVisible) {
    RECT area{};
    auto include = [&area](const Rect& r) {
      const RECT grown{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
      UnionRect(&area, &area, &grown);
    };
    if (wasVisible) include(before);
    if (visible) include(now);
    InvalidateRect(Handle(), &area, FALSE);
  }
  UpdateCursor();
}

void AreaOverlay::Paint() {
  // Composed off screen, so that the picture never shows without its outline; only the part that
  // changed is drawn, as a drag redraws the overlay at every move.
  ui::BufferedPaint paint(Handle(), ui::BufferedPaint::Area::kInvalid);
  const RECT& r = paint.Bounds();
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (frozenBitmap_ && width > 0 && height > 0) {
    HDC picture = CreateCompatibleDC(paint.Dc());
    HGDIOBJ previousPicture = SelectObject(picture, frozenBitmap_);
    BitBlt(paint.Dc(), r.left, r.top, width, height, picture, r.left, r.top, SRCCOPY);
    SelectObject(picture, previousPicture);
    DeleteDC(picture);
    if (selection_.Visible()) DrawOutline(paint.Dc(), selection_.Bounds());
  }
}

LRESULT AreaOverlay::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers everything
    case WM_SETCURSOR:
      if (LOWORD(lParam) != HTCLIENT) break;
      UpdateCursor();
      return TRUE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      if (!shown_) return 0;
      const Rect before = selection_.Bounds();
      const bool wasVisible = selection_.Visible();
      // A move goes to where the pointer is now; a press or a release happened where its message
      // says, wherever the pointer has gone since (a busy machine delivers them late, and the
      // move before a release may be still to come).
      const POINT at = message == WM_MOUSEMOVE ? CursorPosition() : POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      selection_.PointerMoved(at.x, at.y);
      if (message == WM_LBUTTONDOWN) selection_.ButtonPressed(at.x, at.y);
      if (message == WM_LBUTTONUP) selection_.ButtonReleased();
      Changed(before, wasVisible);
      if (message == WM_MOUSEMOVE) PollKeys();
      return 0;
    }
    case WM_RBUTTONDOWN:
      if (shown_) ShowPopup();
      return 0;
    case WM_KEYDOWN:
      if (shown_) Carry(ShortcutCommands(KeyOf(wParam), selection_.ApplyEnabled()));
      return 0;
    case WM_CHAR:
      PollKeys();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDM_OVERLAY_APPLY) Confirm();
      if (LOWORD(wParam) == IDM_OVERLAY_CANCEL) Cancel();
      return 0;
    case WM_ACTIVATE:
      // Deactivated, not minimised: another window took the foreground.
      if (wParam == 0 && shown_) PostMessageW(Handle(), kReclaimForeground, 0, 0);
      break;
    case kReclaimForeground:
      if (shown_ && GetForegroundWindow() != Handle() && !ui::BringWindowToForeground(Handle())) {
        Cancel();
      }
      return 0;
    case WM_CLOSE:
      // Closing (Alt+F4) is a cancel; the window stays for the next showing.
      Cancel();
      return 0;
  }
  return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace tessellum
