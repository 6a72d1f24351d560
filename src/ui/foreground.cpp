#include "ui/foreground.h"

namespace tessellum::ui {

namespace {

// The attempt usually succeeds at once; a few more cover a foreground that is changing hands.
constexpr int kAttempts = 5;

void SetTopmost(HWND window, bool topmost) {
  SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace

bool BringWindowToForeground(HWND window) {
  if (!window || !IsWindow(window)) return false;
  // The hotkey or click that asked for the window gave this program the right to the foreground;
  // no system setting is changed and no other program's input is joined to take it.
  const bool wasTopmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  SetTopmost(window, true);
  for (int attempt = 0; attempt < kAttempts && GetForegroundWindow() != window; ++attempt) {
    SetForegroundWindow(window);
  }
  // A stay-on-top window stays on top; any other was only lifted for the attempt.
  if (!wasTopmost) SetTopmost(window, false);
  return GetForegroundWindow() == window;
}

}  // namespace tessellum::ui
