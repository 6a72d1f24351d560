// The desktop as a set of monitors in virtual-screen coordinates ((0,0) is the primary's top-left,
// other monitors may lie at negative ones): what a full-screen shot covers, and where a window
// opens so that the user sees it.
#pragma once

#include <span>
#include <vector>

#include "capture/screen.h"
#include "image/window_placement.h"

namespace tessellum {

struct Monitor {
  Rect bounds;
  Rect workArea;  // without the taskbar and the docked bars
  bool primary = false;
  bool operator==(const Monitor&) const = default;
};

// What a full-screen shot covers: the `FullScreenArea` setting.
enum class FullScreenArea { kPrimaryMonitor = 0, kPointerMonitor = 1, kAllMonitors = 2 };

// The rectangle around every monitor; empty when there is none.
Rect BoundsOfAll(std::span<const Monitor> monitors);

// The monitor that holds `point`, else the nearest one (as the system's "nearest" rule);
// nullptr only when there is no monitor.
const Monitor* MonitorAt(std::span<const Monitor> monitors, Point point);

// The monitor that holds most of `rect`, else the nearest one; nullptr only when there is none.
const Monitor* MonitorOf(std::span<const Monitor> monitors, const Rect& rect);

// The rectangle a full-screen shot takes. A stored number that is no choice counts as the primary.
Rect FullScreenRect(int area, std::span<const Monitor> monitors, Point pointer);

// The parts of `area` that no monitor shows (the corners of a desktop whose monitors differ in
// size or are offset): a shot of them is black, whatever the display returns there.
std::vector<Rect> UncoveredParts(const Rect& area, std::span<const Monitor> monitors);

// `window` moved, as little as needed, to lie wholly in the work area of the monitor that holds
// most of it (of the nearest one, when it lies on none, as a stored position of a monitor that is
// gone does); a window larger than that work area keeps its top-left corner in it.
Rect KeepOnMonitor(const Rect& window, std::span<const Monitor> monitors);

// `window` centred in the work area of `monitor` (each half rounded down on its own), kept inside it.
Rect CentreOnMonitor(const Rect& window, const Monitor& monitor);

}  // namespace tessellum
