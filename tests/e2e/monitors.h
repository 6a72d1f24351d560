// The desktops of two monitors that the scenarios of several monitors run on
// (scripts/lib/on-two-monitors names the layout in TESSELLUM_MONITORS), as Windows should report
// them: virtual-screen coordinates, with the primary monitor's top-left at (0,0).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "driver.h"

namespace e2e {

struct MonitorLayout {
  std::string name;  // left, above, right or below: where the second monitor lies
  RECT primary;      // 1920x1080 at (0,0)
  RECT second;       // 1280x1024, its top-left at (-1280,0) for left, (0,-1024) for above...
  RECT virtualScreen;  // the union of both
};

// The layout TESSELLUM_MONITORS names; nothing on a desktop of one monitor, where it is not set.
// A name it does not know fails the calling test.
std::optional<MonitorLayout> ExpectedMonitors();

// A monitor as the system reports it.
struct ReportedMonitor {
  RECT rect;
  RECT workArea;
  bool primary;
};
// EnumDisplayMonitors and GetMonitorInfo, in the system's order.
std::vector<ReportedMonitor> ReportedMonitors();

// "(left,top)-(right,bottom)", for the messages of failed comparisons.
std::string RectText(const RECT& rect);

// A scenario of two monitors starts and ends without stored settings, and is skipped on a desktop
// of one monitor. Its suite's name starts with TwoMonitors, which the test runs pick such
// scenarios by: `class TwoMonitorsOverlay : public TwoMonitorsTest {};`.
class TwoMonitorsTest : public CleanSettingsTest {
 protected:
  void SetUp() override;
  const MonitorLayout& Layout() const { return *layout_; }

 private:
  std::optional<MonitorLayout> layout_;
};

}  // namespace e2e
