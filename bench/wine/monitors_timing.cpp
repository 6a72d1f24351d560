// Under Wine on a desktop of several monitors: the program's copy of all monitors (the screen read
// through its adapter, the parts no monitor shows made black) against a bare copy of the same
// rectangle into a DIB section, in turn, in this process; then the same for the primary monitor.
// Prints medians and their ratio; asserts nothing.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "capture/monitors.h"
#include "capture/win32/screen_capture.h"
#include "timing.h"

namespace {

using namespace timing;

// The reference: the rectangle copied into a fresh DIB section, and nothing else.
double BareCopy(const tessellum::Rect& rect) {
  const Clock::time_point start = Clock::now();
  BareCopyOf(rect.left, rect.top, rect.Width(), rect.Height());
  return Milliseconds(Clock::now() - start);
}

void CopyAgainstBare(const char* what, const tessellum::Rect& rect, int runs) {
  tessellum::GdiScreen screen;  // the window's thread's copy, as on Windows
  std::vector<double> bare;
  std::vector<double> program;
  for (int run = 0; run < runs; ++run) {
    bare.push_back(BareCopy(rect));
    tessellum::Image shot;
    const Clock::time_point start = Clock::now();
    screen.CaptureScreenRect(rect, false, shot);
    program.push_back(Milliseconds(Clock::now() - start));
  }
  std::printf("copy of %s, %dx%d at %d,%d: the program's median %.1f ms, a bare copy's %.1f ms (%.2f x), over %d "
              "copies each\n",
              what, rect.Width(), rect.Height(), rect.left, rect.top, Median(program), Median(bare),
              Median(program) / Median(bare), runs);
}

}  // namespace

int wmain() {
  constexpr int kRuns = 25;
  const std::vector<tessellum::Monitor> monitors = tessellum::DesktopMonitors();
  std::printf("%zu monitors\n", monitors.size());
  CopyAgainstBare("all monitors", tessellum::BoundsOfAll(monitors), kRuns);
  CopyAgainstBare("the primary monitor", tessellum::FullScreenRect(0, monitors, {}), kRuns);
  return 0;
}
