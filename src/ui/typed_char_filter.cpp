/*
 * Subclasses an edit field and drops each WM_CHAR the callback refuses, passing other messages on.
 */
#include "ui/typed_char_filter.h"

#include <commctrl.h>

namespace tessellum::ui {

namespace {

constexpr UINT_PTR kFilterId = 0x7C;

LRESULT CALLBACK FilterProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  // Backspace and Ctrl+V come here too, as 0x08 and 0x16: the callback must let them pass to keep
  // them working.
  if (message == WM_CHAR && reinterpret_cast<CharRefused>(data)(static_cast<wchar_t>(wParam))) {
    MessageBeep(0);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, FilterProc, kFilterId);
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void FilterTypedCharacters(HWND edit, CharRefused refuses) {
  SetWindowSubclass(edit, FilterProc, kFilterId, reinterpret_cast<DWORD_PTR>(refuses));
}

}  // namespace tessellum::ui
