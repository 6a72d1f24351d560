#include "hotkeys/win32/printscreen_notice.h"

#include "page_ids.h"
#include "ui/window.h"

namespace tessellum {

bool ShowPrintScreenNotice(HWND page, bool shown) {
  HWND notice = GetDlgItem(page, IDC_PRINTSCREEN_NOTICE);
  HWND firstBelow = GetDlgItem(page, IDC_HOTKEY_FULL_SCREEN_GROUP);
  if (!notice || !firstBelow) return false;
  const bool showing = (GetWindowLongPtrW(notice, GWL_STYLE) & WS_VISIBLE) != 0;
  if (showing == shown) return false;
  // The band runs from the notice's top to the first group's, whatever the DPI made of both. The
  // notice moves with the rest, above the page's top while hidden, so the band stays measurable.
  const int band = ui::RectInParent(firstBelow).top - ui::RectInParent(notice).top;
  const int shift = shown ? band : -band;
  for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT rect = ui::RectInParent(child);
    SetWindowPos(child, nullptr, rect.left, rect.top + shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(notice, shown ? SW_SHOWNA : SW_HIDE);
  RECT size;
  GetClientRect(page, &size);
  SetWindowPos(page, nullptr, 0, 0, size.right, size.bottom + shift, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

}  // namespace tessellum
