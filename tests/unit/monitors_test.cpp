#include "capture/monitors.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessellum {
namespace {

Rect Sized(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// A 1920 x 1080 primary with its taskbar at the bottom, and a 1280 x 1024 monitor beside it.
Monitor PrimaryMonitor() { return {Sized(0, 0, 1920, 1080), Sized(0, 0, 1920, 1040), true}; }
Monitor SecondMonitor(int left, int top) {
  return {Sized(left, top, 1280, 1024), Sized(left, top, 1280, 1024), false};
}

struct Layout {
  const char* where;
  Monitor second;
  Rect all;  // the virtual screen
};

const Layout kLayouts[] = {
    {"right", SecondMonitor(1920, 0), Sized(0, 0, 3200, 1080)},
    {"left", SecondMonitor(-1280, 0), Sized(-1280, 0, 3200, 1080)},
    {"above", SecondMonitor(0, -1024), Sized(0, -1024, 1920, 2104)},
    {"below, offset", SecondMonitor(300, 1080), Sized(0, 0, 1920, 2104)},
    {"left and lower", SecondMonitor(-1280, 200), Sized(-1280, 0, 3200, 1224)},
};

TEST(FullScreenRect, CoversThePrimaryThePointersMonitorOrAll) {
  for (const Layout& layout : kLayouts) {
    // The primary listed second, as the system may list it.
    const std::vector<Monitor> monitors{layout.second, PrimaryMonitor()};
    const Point onSecond{layout.second.bounds.left + 10, layout.second.bounds.top + 10};
    const Point onPrimary{100, 100};
    SCOPED_TRACE(layout.where);
    EXPECT_EQ(FullScreenRect(0, monitors, onSecond), PrimaryMonitor().bounds);
    EXPECT_EQ(FullScreenRect(1, monitors, onSecond), layout.second.bounds);
    EXPECT_EQ(FullScreenRect(1, monitors, onPrimary), PrimaryMonitor().bounds);
    EXPECT_EQ(FullScreenRect(2, monitors, onPrimary), layout.all);
    // A number that is no choice counts as the primary.
    EXPECT_EQ(FullScreenRect(7, monitors, onSecond), PrimaryMonitor().bounds);
    EXPECT_EQ(FullScreenRect(-1, monitors, onSecond), PrimaryMonitor().bounds);
  }
}

TEST(FullScreenRect, ThePointerOffEveryMonitorTakesTheNearest) {
  // Left of the primary, in the corner that neither of the two covers.
  const std::vector<Monitor> monitors{PrimaryMonitor(), SecondMonitor(-1280, 200)};
  EXPECT_EQ(FullScreenRect(1, monitors, {-100, 50}), PrimaryMonitor().bounds);
  EXPECT_EQ(FullScreenRect(1, monitors, {-100, 1200}), SecondMonitor(-1280, 200).bounds);
  // The right and bottom edges belong to the next pixel, not to the monitor.
  EXPECT_EQ(FullScreenRect(1, monitors, {-1, 500}), SecondMonitor(-1280, 200).bounds);
  EXPECT_EQ(FullScreenRect(1, monitors, {0, 500}), PrimaryMonitor().bounds);
}

TEST(FullScreenRect, NoMonitorGivesNothing) {
  EXPECT_TRUE(FullScreenRect(0, {}, {}).Empty());
  EXPECT_TRUE(FullScreenRect(2, {}, {}).Empty());
}

TEST(UncoveredParts, AreTheCornersNoMonitorShows) {
  for (const Layout& layout : kLayouts) {
    const std::vector<Monitor> monitors{PrimaryMonitor(), layout.second};
    const std::vector<Rect> parts = UncoveredParts(layout.all, monitors);
    SCOPED_TRACE(layout.where);
    // Every pixel of the virtual screen is on a monitor or in exactly one part, never both.
    long long uncovered = 0;
    for (const Rect& part : parts) {
      uncovered += static_cast<long long>(part.Width()) * part.Height();
      for (const Monitor& monitor : monitors) EXPECT_TRUE(Intersection(part, monitor.bounds).Empty());
      EXPECT_EQ(Intersection(part, layout.all), part);
    }
    const long long all = static_cast<long long>(layout.all.Width()) * layout.all.Height();
    EXPECT_EQ(uncovered, all - 1920LL * 1080 - 1280LL * 1024);
  }
  // Side by side, equal in height: nothing to fill.
  const std::vector<Monitor> even{PrimaryMonitor(), {Sized(1920, 0, 1920, 1080), Sized(1920, 0, 1920, 1080), false}};
  EXPECT_TRUE(UncoveredParts(Sized(0, 0, 3840, 1080), even).empty());
  // A 1280 x 1024 monitor left of the 1920 x 1080 primary: the strip under it.
  const std::vector<Monitor> left{PrimaryMonitor(), SecondMonitor(-1280, 0)};
  EXPECT_EQ(UncoveredParts(Sized(-1280, 0, 3200, 1080), left), (std::vector<Rect>{Sized(-1280, 1024, 1280, 56)}));
}

TEST(MonitorOf, IsTheMonitorWithMostOfTheRectangle) {
  const std::vector<Monitor> monitors{PrimaryMonitor(), SecondMonitor(-1280, 0)};
  EXPECT_EQ(MonitorOf(monitors, Sized(-300, 100, 400, 300))->bounds, SecondMonitor(-1280, 0).bounds);
  EXPECT_EQ(MonitorOf(monitors, Sized(-100, 100, 400, 300))->bounds, PrimaryMonitor().bounds);
  EXPECT_EQ(MonitorOf(monitors, Sized(-900, 1500, 10, 10))->bounds, SecondMonitor(-1280, 0).bounds);
  EXPECT_EQ(MonitorOf({}, Sized(0, 0, 10, 10)), nullptr);
}

TEST(KeepOnMonitor, MovesAWindowOntoTheMonitorThatHoldsMostOfIt) {
  const std::vector<Monitor> docked{PrimaryMonitor(), SecondMonitor(-1280, 0)};
  const std::vector<Monitor> undocked{PrimaryMonitor()};
  const struct {
    const char* story;
    std::vector<Monitor> monitors;
    Rect stored;
    Rect shown;
  } cases[] = {
      {"on the left monitor while it is there", docked, Sized(-900, 200, 497, 363), Sized(-900, 200, 497, 363)},
      {"the left monitor gone: onto the primary's edge", undocked, Sized(-900, 200, 497, 363),
       Sized(0, 200, 497, 363)},
      {"below the taskbar of the primary", undocked, Sized(400, 900, 497, 363), Sized(400, 677, 497, 363)},
      {"far away: onto the nearest corner", undocked, Sized(5000, -3000, 497, 363), Sized(1423, 0, 497, 363)},
      {"across the seam: onto the side that holds most", docked, Sized(-100, 100, 497, 363),
       Sized(0, 100, 497, 363)},
  };
  for (const auto& c : cases) EXPECT_EQ(KeepOnMonitor(c.stored, c.monitors), c.shown) << c.story;
}

TEST(CentreOnMonitor, CentresInTheWorkArea) {
  EXPECT_EQ(CentreOnMonitor(Sized(0, 0, 500, 400), PrimaryMonitor()), Sized(710, 320, 500, 400));
  EXPECT_EQ(CentreOnMonitor(Sized(0, 0, 500, 400), SecondMonitor(-1280, -1024)), Sized(-890, -712, 500, 400));
  // Odd sizes: half the area less half the window, each rounded down.
  EXPECT_EQ(CentreOnMonitor(Sized(0, 0, 497, 363), PrimaryMonitor()), Sized(712, 339, 497, 363));
}

}  // namespace
}  // namespace tessellum
