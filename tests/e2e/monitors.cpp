/*
 * Works out from TESSELLUM_MONITORS where the two monitors should lie, and separately lists those
 * Windows reports. The fixture's SetUp goes by the expected layout alone to fail, skip or run a
 * scenario.
 */
#include "monitors.h"

#include <cstdio>
#include <cstdlib>

namespace e2e {

namespace {

// The sizes scripts/lib/on-two-monitors gives the two monitors.
constexpr int kPrimaryWidth = 1920, kPrimaryHeight = 1080;
constexpr int kSecondWidth = 1280, kSecondHeight = 1024;

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, RECT*, LPARAM context) {
  MONITORINFO info{sizeof info};
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<ReportedMonitor>*>(context)->push_back(
        {info.rcMonitor, info.rcWork, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  // Goes on to the next monitor even when this one gave no information and was left out.
  return TRUE;
}

}  // namespace

std::optional<MonitorLayout> ExpectedMonitors() {
  const char* variable = std::getenv("TESSELLUM_MONITORS");
  if (!variable || !*variable) return std::nullopt;
  const std::string name = variable;
  POINT at;
  if (name == "left") {
    at = {-kSecondWidth, 0};
  } else if (name == "above") {
    at = {0, -kSecondHeight};
  } else if (name == "right") {
    at = {kPrimaryWidth, 0};
  } else if (name == "below") {
    at = {0, kPrimaryHeight};
  } else {
    ADD_FAILURE() << "TESSELLUM_MONITORS names no known layout: " << name;
    return std::nullopt;
  }
  MonitorLayout layout{name, {0, 0, kPrimaryWidth, kPrimaryHeight},
                       {at.x, at.y, at.x + kSecondWidth, at.y + kSecondHeight}, {}};
  // The bounding box can cover points on neither monitor: for left it is (-1280,0)-(1920,1080),
  // though the second ends at y = 1024.
  UnionRect(&layout.virtualScreen, &layout.primary, &layout.second);
  return layout;
}

std::vector<ReportedMonitor> ReportedMonitors() {
  std::vector<ReportedMonitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

std::string RectText(const RECT& rect) {
  char text[64];
  // Needs at most 52 bytes: four 32-bit numbers of up to 11 characters, seven signs and the
  // terminator.
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", rect.left, rect.top, rect.right, rect.bottom);
  return text;
}

void TwoMonitorsTest::SetUp() {
  layout_ = ExpectedMonitors();
  // A layout of an unknown name is no desktop to run the scenario on.
  ASSERT_FALSE(HasFailure());
  // Must follow the failure check: an unknown name leaves the layout empty too, and would be
  // skipped here.
  if (!layout_) GTEST_SKIP() << "a desktop of one monitor (TESSELLUM_MONITORS is not set)";
  CleanSettingsTest::SetUp();
}

}  // namespace e2e
