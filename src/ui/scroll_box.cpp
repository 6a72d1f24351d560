/*
 * Scrolls a page by placing it at minus the scroll position inside the box, which clips it. The
 * scroll bar, the wheel and resizing each work out a target and hand it to ScrollTo, which clamps
 * it and moves the page and the thumb together. UpdateRange tells the scroll bar about a new page
 * height or box size. The box has to be created before SetPage is called.
 */
#include "ui/scroll_box.h"

#include <algorithm>

namespace tessellum::ui {

bool ScrollBox::Create(HWND parent, int id, const RECT& bounds) {
  ClassInfo info{L"TessellumScrollBox"};
  info.background = GetSysColorBrush(COLOR_BTNFACE);
  // There is no WS_VISIBLE, so the caller shows the box. WS_EX_CONTROLPARENT lets the Tab key
  // reach the controls inside the page.
  if (!Window::Create(info, L"", WS_CHILD | WS_VSCROLL | WS_CLIPCHILDREN | WS_TABSTOP,
                      WS_EX_CONTROLPARENT, bounds.left, bounds.top, bounds.right - bounds.left,
                      bounds.bottom - bounds.top, parent)) {
    return false;
  }
  SetWindowLongPtrW(Handle(), GWLP_ID, id);
  return true;
}

void ScrollBox::SetPage(HWND page) {
  page_ = page;
  RECT pageRect;
  GetWindowRect(page, &pageRect);
  // The height is measured here and nowhere else, so a page that changes its height has to be set
  // again.
  pageHeight_ = pageRect.bottom - pageRect.top;
  RECT client;
  GetClientRect(Handle(), &client);
  SetWindowPos(page, nullptr, 0, 0, client.right, pageHeight_, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(page, SW_SHOW);
  position_ = 0;
  UpdateRange();
}

int ScrollBox::MaxPosition() const {
  RECT client;
  GetClientRect(Handle(), &client);
  // A page 500 high in a box 200 high scrolls up to 300; a page that fits gives 0.
  return std::max(0, pageHeight_ - static_cast<int>(client.bottom));
}

void ScrollBox::UpdateRange() {
  RECT client;
  GetClientRect(Handle(), &client);
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
  info.nMin = 0;
  // The range includes its last value: for 500 in 200 it is 0 to 499 with a page of 200, so the
  // thumb stops at 499 - 200 + 1 = 300, the same as MaxPosition.
  info.nMax = std::max(0, pageHeight_ - 1);
  info.nPage = static_cast<UINT>(client.bottom);
  info.nPos = position_;
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void ScrollBox::ScrollTo(int position) {
  position = std::clamp(position, 0, MaxPosition());
  // Any target may be passed in; one that clamps to the present position moves nothing.
  if (!page_ || position == position_) return;
  position_ = position;
  SetWindowPos(page_, nullptr, 0, -position_, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
  SetScrollPos(Handle(), SB_VERT, position_, TRUE);
}

int ScrollBox::LineHeight() const {
  int lineHeight = 16;
  if (HFONT font = page_ ? reinterpret_cast<HFONT>(SendMessageW(page_, WM_GETFONT, 0, 0)) : nullptr) {
    HDC dc = GetDC(page_);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc, &metrics)) lineHeight = metrics.tmHeight;
    SelectObject(dc, previous);
    ReleaseDC(page_, dc);
  }
  return lineHeight;
}

int ScrollBox::WheelStep() const {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  RECT client;
  GetClientRect(Handle(), &client);
  // WHEEL_PAGESCROLL is a marker, not a number of lines, so it is caught before the
  // multiplication.
  if (lines == WHEEL_PAGESCROLL) return std::max(1, static_cast<int>(client.bottom));
  return static_cast<int>(lines) * LineHeight();
}

LRESULT ScrollBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL: {
      SCROLLINFO info{sizeof info, SIF_ALL};
      GetScrollInfo(Handle(), SB_VERT, &info);
      const int line = LineHeight();
      int target = position_;
      switch (LOWORD(wParam)) {
        case SB_LINEUP: target -= line; break;
        case SB_LINEDOWN: target += line; break;
        case SB_PAGEUP: target -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: target += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        // The tracked position comes from SCROLLINFO in full, while the message itself carries
        // just 16 bits of it.
        case SB_THUMBPOSITION: target = info.nTrackPos; break;
        case SB_TOP: target = 0; break;
        case SB_BOTTOM: target = MaxPosition(); break;
        default: break;
      }
      ScrollTo(target);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // Fine wheels turn in parts of a notch: the parts add up to whole pixels.
      const int turned = GET_WHEEL_DELTA_WPARAM(wParam) * WheelStep() + wheelRest_;
      // With a step of 48, a turn of 7 gives 336: 2 pixels and a rest of 96. The next gives 336 +
      // 96 = 432: 3 pixels and a rest of 72. A positive turn scrolls up, hence the minus below.
      wheelRest_ = turned % WHEEL_DELTA;
      ScrollTo(position_ - turned / WHEEL_DELTA);
      return 0;
    }
    case WM_SIZE:
      if (page_) {
        SetWindowPos(page_, nullptr, 0, 0, LOWORD(lParam), pageHeight_,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      // A taller box can lower the limit: at position 300 of a 500-high page, growing from 200 to
      // 250 pulls the page back to 250. The range is updated afterwards, so it takes the corrected
      // position.
      ScrollTo(position_);
      UpdateRange();
      return 0;
    default:
      return Window::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tessellum::ui
