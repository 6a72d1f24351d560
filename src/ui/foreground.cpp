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

  // The lock time-out would let the system refuse us; changed for this call only, unannounced.
  DWORD lockTimeout = 0;
  SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &lockTimeout, 0);
  SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, 0);
  const bool wasTopmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  SetTopmost(window, true);

  const HWND foreground = GetForegroundWindow();
  const DWORD self = GetCurrentThreadId();
  const DWORD owner = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
  bool done = false;
  for (int attempt = 0; attempt < kAttempts && !done; ++attempt) {
    // Attached to the thread in front, our thread may take the foreground from it.
    const bool attached = owner != 0 && owner != self && AttachThreadInput(self, owner, TRUE);
    done = SetForegroundWindow(window) != FALSE;
    if (attached) AttachThreadInput(self, owner, FALSE);
  }

  // A stay-on-top window stays on top; any other was only lifted for the attempt.
  if (!wasTopmost) SetTopmost(window, false);
  SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                        reinterpret_cast<void*>(static_cast<UINT_PTR>(lockTimeout)), 0);
  return GetForegroundWindow() == window;
}

}  // namespace tessellum::ui
