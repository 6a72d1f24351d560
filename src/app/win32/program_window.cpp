// Where the main window opens and how the program shows it.
#include "app/win32/program.h"

#include "capture/monitors.h"
#include "capture/win32/screen_capture.h"

namespace tessellum {

// Only a hidden window is placed, so one already on screen stays where the user put it. A
// minimized window still counts as visible to IsWindowVisible: it is not placed anew, and
// SW_RESTORE has to bring it back because SW_SHOW alone would leave it minimized.
void Program::ShowMainWindow(const Rect* shotPlace) {
  pages_.BuildShownParts();
  if (!IsWindowVisible(Handle())) PlaceHiddenWindow(shotPlace);
  if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void Program::CentreMainWindow() {
  const std::vector<Monitor> monitors = DesktopMonitors();
  if (const Monitor* monitor = MonitorAt(monitors, PointerPosition())) {
    MoveMainWindowTo(CentreOnMonitor(WindowBounds(), *monitor));
  }
}

// With Coordinates set, the current position is kept and only pulled onto a monitor. Otherwise the
// window is centred on the monitor of the shot, or on the pointer's when no shot place is given;
// with no monitor found it stays put.
void Program::PlaceHiddenWindow(const Rect* shotPlace) {
  const std::vector<Monitor> monitors = DesktopMonitors();
  const Rect now = WindowBounds();
  if (settings_.Coordinates) {
    // A stored position whose monitor is gone (a laptop undocked) would open out of sight.
    MoveMainWindowTo(KeepOnMonitor(now, monitors));
    return;
  }
  const Monitor* monitor = shotPlace ? MonitorOf(monitors, *shotPlace) : MonitorAt(monitors, PointerPosition());
  if (monitor) MoveMainWindowTo(CentreOnMonitor(now, *monitor));
}

Rect Program::WindowBounds() const {
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  return {frame.left, frame.top, frame.right, frame.bottom};
}

void Program::MoveMainWindowTo(const Rect& placed) {
  if (placed == WindowBounds()) return;
  // SWP_NOSIZE makes the two zeros for width and height ignored.
  SetWindowPos(Handle(), nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowPosition Program::MainWindowPosition() {
  const Rect frame = WindowBounds();
  return {frame.left, frame.top};
}

void Program::SetMainWindowLeft(int left) {
  // SetWindowPos takes both coordinates, so the one that is not changing is read back from the
  // window.
  SetWindowPos(Handle(), nullptr, left, MainWindowPosition().top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Program::SetMainWindowTop(int top) {
  SetWindowPos(Handle(), nullptr, MainWindowPosition().left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tessellum
