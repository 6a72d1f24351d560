#include "app/win32/main_window_presence.h"

#include <vector>

#include "capture/monitors.h"
#include "capture/win32/screen_capture.h"

namespace tessellum {

void MainWindowPresence::Show(const Rect* shotPlace) {
  pages_.BuildShownParts();
  if (!IsWindowVisible(Handle())) PlaceHidden(shotPlace);
  if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void MainWindowPresence::ShowPreview(const Rect& shotPlace) {
  pages_.SelectMainPage(MainPage::kPreview);
  pages_.EnablePreviewButton(true);
  Show(&shotPlace);
}

void MainWindowPresence::CentreMainWindow() {
  const std::vector<Monitor> monitors = DesktopMonitors();
  if (const Monitor* monitor = MonitorAt(monitors, PointerPosition())) {
    MoveTo(CentreOnMonitor(Bounds(), *monitor));
  }
}

void MainWindowPresence::PlaceHidden(const Rect* shotPlace) {
  const std::vector<Monitor> monitors = DesktopMonitors();
  const Rect now = Bounds();
  if (settings_.Coordinates) {
    // A stored position whose monitor is gone (a laptop undocked) would open out of sight.
    MoveTo(KeepOnMonitor(now, monitors));
    return;
  }
  const Monitor* monitor = shotPlace ? MonitorOf(monitors, *shotPlace) : MonitorAt(monitors, PointerPosition());
  if (monitor) MoveTo(CentreOnMonitor(now, *monitor));
}

Rect MainWindowPresence::Bounds() const {
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  return {frame.left, frame.top, frame.right, frame.bottom};
}

void MainWindowPresence::MoveTo(const Rect& placed) {
  if (placed == Bounds()) return;
  SetWindowPos(Handle(), nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowPosition MainWindowPresence::MainWindowPosition() {
  const Rect frame = Bounds();
  return {frame.left, frame.top};
}

void MainWindowPresence::SetMainWindowLeft(int left) {
  SetWindowPos(Handle(), nullptr, left, MainWindowPosition().top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindowPresence::SetMainWindowTop(int top) {
  SetWindowPos(Handle(), nullptr, MainWindowPosition().left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindowPresence::KeepOnTop(bool onTop) {
  SetWindowPos(Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace tessellum
