#include "settings/win32/window_settings_view.h"

namespace tessellum {

WindowPosition WindowSettingsView::MainWindowPosition() {
  RECT frame{};
  GetWindowRect(window_.Handle(), &frame);
  return {frame.left, frame.top};
}

void WindowSettingsView::SetMainWindowLeft(int left) {
  SetWindowPos(window_.Handle(), nullptr, left, MainWindowPosition().top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowSettingsView::SetMainWindowTop(int top) {
  SetWindowPos(window_.Handle(), nullptr, MainWindowPosition().left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowSettingsView::ApplyStayOnTop(bool onTop) {
  SetWindowPos(window_.Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace tessellum
