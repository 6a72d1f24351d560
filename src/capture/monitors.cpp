/*
 * Picks monitors by overlap or distance and derives rectangles from them: the area of a
 * full-screen shot, the parts of it no monitor shows, and window positions. A choice by rectangle
 * goes by the largest shared area first and falls back to the smallest distance when nothing is
 * shared. The functions keep no state, and the monitor pointers they return point into the
 * caller's span, so they last only as long as its elements.
 */
#include "capture/monitors.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessellum {

namespace {

// How far apart two spans of one axis are; 0 when they meet or overlap.
std::int64_t Gap(int low, int high, int otherLow, int otherHigh) {
  // The high ends are exclusive, so adjoining spans count as 1 apart: [0, 10) and [10, 20) give 10
  // - 10 + 1 = 1, the step from pixel 9 to pixel 10.
  if (otherHigh <= low) return static_cast<std::int64_t>(low) - otherHigh + 1;
  if (otherLow >= high) return static_cast<std::int64_t>(otherLow) - high + 1;
  return 0;
}

// The square is enough for comparing and needs no root; 64 bits hold products that would overflow
// an int.
std::int64_t SquaredDistance(const Rect& a, const Rect& b) {
  const std::int64_t dx = Gap(a.left, a.right, b.left, b.right);
  const std::int64_t dy = Gap(a.top, a.bottom, b.top, b.bottom);
  return dx * dx + dy * dy;
}

std::int64_t Area(const Rect& r) { return r.Empty() ? 0 : static_cast<std::int64_t>(r.Width()) * r.Height(); }

const Monitor* Nearest(std::span<const Monitor> monitors, const Rect& rect) {
  const Monitor* nearest = nullptr;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (const Monitor& monitor : monitors) {
    const std::int64_t distance = SquaredDistance(monitor.bounds, rect);
    // Strictly less, so of equally near monitors the first in the list wins.
    if (distance < best) {
      best = distance;
      nearest = &monitor;
    }
  }
  return nearest;
}

const Monitor* Primary(std::span<const Monitor> monitors) {
  for (const Monitor& monitor : monitors) {
    if (monitor.primary) return &monitor;
  }
  // With no monitor marked as primary, the first one stands in.
  return monitors.empty() ? nullptr : &monitors.front();
}

}  // namespace

Rect BoundsOfAll(std::span<const Monitor> monitors) {
  if (monitors.empty()) return {};
  Rect all = monitors.front().bounds;
  for (const Monitor& monitor : monitors) {
    all.left = std::min(all.left, monitor.bounds.left);
    all.top = std::min(all.top, monitor.bounds.top);
    all.right = std::max(all.right, monitor.bounds.right);
    all.bottom = std::max(all.bottom, monitor.bounds.bottom);
  }
  return all;
}

const Monitor* MonitorAt(std::span<const Monitor> monitors, Point point) {
  // The point becomes a one-pixel rectangle, at distance 0 only from a monitor that contains it.
  return Nearest(monitors, {point.x, point.y, point.x + 1, point.y + 1});
}

const Monitor* MonitorOf(std::span<const Monitor> monitors, const Rect& rect) {
  const Monitor* most = nullptr;
  std::int64_t best = 0;
  for (const Monitor& monitor : monitors) {
    const std::int64_t shared = Area(Intersection(monitor.bounds, rect));
    if (shared > best) {
      best = shared;
      most = &monitor;
    }
  }
  if (most) return most;
  // An empty rectangle still has a place: its corner.
  return Nearest(monitors, {rect.left, rect.top, std::max(rect.right, rect.left + 1),
                            std::max(rect.bottom, rect.top + 1)});
}

Rect FullScreenRect(int area, std::span<const Monitor> monitors, Point pointer) {
  // Set before the switch, so a number that matches no case keeps the primary monitor.
  const Monitor* monitor = Primary(monitors);
  switch (static_cast<FullScreenArea>(area)) {
    case FullScreenArea::kAllMonitors:
      return BoundsOfAll(monitors);
    case FullScreenArea::kPointerMonitor:
      monitor = MonitorAt(monitors, pointer);
      break;
    case FullScreenArea::kPrimaryMonitor:
      break;
  }
  return monitor ? monitor->bounds : Rect{};
}

std::vector<Rect> UncoveredParts(const Rect& area, std::span<const Monitor> monitors) {
  // Each monitor cuts what is left into at most four pieces around it.
  std::vector<Rect> left{area};
  // Without this an empty area would come back as a piece of its own, since an empty overlap keeps
  // the piece whole.
  if (area.Empty()) return {};
  for (const Monitor& monitor : monitors) {
    std::vector<Rect> next;
    for (const Rect& piece : left) {
      const Rect covered = Intersection(piece, monitor.bounds);
      if (covered.Empty()) {
        next.push_back(piece);
        continue;
      }
      // The upper and lower strips take the full width and the side ones only the covered height,
      // so no two overlap. An area (0, 0, 300, 200) with a monitor (0, 0, 200, 100) leaves (0,
      // 100, 300, 200) and (200, 0, 300, 100).
      const Rect around[] = {
          {piece.left, piece.top, piece.right, covered.top},
          {piece.left, covered.bottom, piece.right, piece.bottom},
          {piece.left, covered.top, covered.left, covered.bottom},
          {covered.right, covered.top, piece.right, covered.bottom},
      };
      for (const Rect& part : around) {
        if (!part.Empty()) next.push_back(part);
      }
    }
    left = std::move(next);
  }
  return left;
}

Rect KeepOnMonitor(const Rect& window, std::span<const Monitor> monitors) {
  const Monitor* monitor = MonitorOf(monitors, window);
  if (!monitor) return window;
  return PlaceWindow(window, window, monitor->workArea);
}

Rect CentreOnMonitor(const Rect& window, const Monitor& monitor) {
  // Half the work area less half the window, each halved on its own, as the window has always
  // been centred.
  const Rect& area = monitor.workArea;
  // A work area 100 wide starting at 0 and a window 51 wide give 50 - 25 = 25; halving the
  // difference of 49 would give 24.
  const int left = area.left + area.Width() / 2 - window.Width() / 2;
  const int top = area.top + area.Height() / 2 - window.Height() / 2;
  const Rect centred{left, top, left + window.Width(), top + window.Height()};
  return PlaceWindow(centred, centred, area);
}

}  // namespace tessellum
