#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/shot_routing.h"

namespace tessellum {
namespace {

class RecordingRoute : public ShotRoute {
 public:
  bool clipboardTakes = true;
  std::vector<std::string> calls;

  bool CopyToClipboard() override {
    calls.push_back("CopyToClipboard");
    return clipboardTakes;
  }
  void ShowPreview() override { calls.push_back("ShowPreview"); }
  void AutosaveScreenshot() override { calls.push_back("AutosaveScreenshot"); }
  void AutosaveSerial() override { calls.push_back("AutosaveSerial"); }
  void PlaySoundAfterSave() override { calls.push_back("PlaySoundAfterSave"); }
  void EndSave() override { calls.push_back("EndSave"); }
  void DefaultBeep() override { calls.push_back("DefaultBeep"); }
  void SetPriorityRaised(bool raise) override {
    calls.push_back(std::string("SetPriorityRaised(") + (raise ? "1" : "0") + ")");
  }
  void QuitAfterOneShot() override { calls.push_back("QuitAfterOneShot"); }
};

using Calls = std::vector<std::string>;

struct RouteCase {
  const char* name;
  int workMode;
  bool copyImageToClipboard;
  bool clipboardTakes;
  bool oneShot;
  bool automaticPriority;
  Calls expected;
};

class RouteShotTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteShotTest, HandsTheShotOnByTheWorkMode) {
  const RouteCase& c = GetParam();
  Settings settings;
  settings.WorkMode = c.workMode;
  settings.CopyImageToClipboard = c.copyImageToClipboard;
  settings.PriorityChange = c.automaticPriority;
  settings.PriorityAutoChange = true;
  RecordingRoute route;
  route.clipboardTakes = c.clipboardTakes;
  RouteShot(settings, c.oneShot, route);
  EXPECT_EQ(route.calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RouteShotTest,
    ::testing::Values(
        RouteCase{"PreviewWithClipboard", 0, true, true, false, false, {"CopyToClipboard", "ShowPreview"}},
        RouteCase{"Preview", 0, false, true, false, false, {"ShowPreview"}},
        RouteCase{"Autosave", 1, false, true, false, false, {"AutosaveScreenshot"}},
        RouteCase{"AutosaveWithClipboard", 1, true, true, false, false,
                  {"CopyToClipboard", "AutosaveScreenshot"}},
        RouteCase{"Series", 2, false, true, false, false, {"AutosaveSerial"}},
        RouteCase{"SeriesWithClipboard", 2, true, true, false, false, {"CopyToClipboard", "AutosaveSerial"}},
        // Work mode 3 copies whatever the option says, and the image goes at once.
        RouteCase{"ClipboardOnly", 3, false, true, false, false,
                  {"CopyToClipboard", "PlaySoundAfterSave", "EndSave"}},
        RouteCase{"ClipboardOnlyWithOption", 3, true, true, false, false,
                  {"CopyToClipboard", "PlaySoundAfterSave", "EndSave"}},
        // A run for one shot: work mode 3 ends here, 1 and 2 end with their saves or series, 0
        // keeps the preview and runs on.
        RouteCase{"ClipboardOnlyOneShot", 3, false, true, true, false,
                  {"CopyToClipboard", "PlaySoundAfterSave", "EndSave", "QuitAfterOneShot"}},
        RouteCase{"AutosaveOneShot", 1, false, true, true, false, {"AutosaveScreenshot"}},
        RouteCase{"SeriesOneShot", 2, false, true, true, false, {"AutosaveSerial"}},
        RouteCase{"PreviewOneShot", 0, false, true, true, false, {"ShowPreview"}},
        // No work mode ticked: only the clipboard, when asked.
        RouteCase{"NoMode", -1, true, true, false, false, {"CopyToClipboard"}},
        // A clipboard held by another program makes the shot fail before it is routed.
        RouteCase{"HeldClipboardAutosave", 1, true, false, false, false, {"CopyToClipboard", "DefaultBeep"}},
        RouteCase{"HeldClipboardPreview", 0, true, false, true, true,
                  {"CopyToClipboard", "DefaultBeep", "SetPriorityRaised(0)"}},
        RouteCase{"HeldClipboardOnlyOneShot", 3, false, false, true, false,
                  {"CopyToClipboard", "DefaultBeep", "QuitAfterOneShot"}},
        RouteCase{"HeldClipboardSeries", 2, true, false, true, true, {"CopyToClipboard", "DefaultBeep"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  int workMode;
  bool oneShot;
  bool priorityChange;
  bool priorityAutoChange;
  Calls expected;
};

class ShotFailedTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ShotFailedTest, BeepsRestoresThePriorityAndEndsARunForOneShot) {
  const FailureCase& c = GetParam();
  Settings settings;
  settings.WorkMode = c.workMode;
  settings.PriorityChange = c.priorityChange;
  settings.PriorityAutoChange = c.priorityAutoChange;
  RecordingRoute route;
  ShotFailed(settings, c.oneShot, route);
  EXPECT_EQ(route.calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShotFailedTest,
    ::testing::Values(
        FailureCase{"BeepOnly", 1, false, false, true, {"DefaultBeep"}},
        FailureCase{"AutomaticPriority", 1, false, true, true, {"DefaultBeep", "SetPriorityRaised(0)"}},
        FailureCase{"FixedPriorityStays", 1, false, true, false, {"DefaultBeep"}},
        // The series keeps its raised priority until it stops.
        FailureCase{"SeriesPriorityStays", 2, false, true, true, {"DefaultBeep"}},
        FailureCase{"OneShotAutosave", 1, true, false, true, {"DefaultBeep", "QuitAfterOneShot"}},
        FailureCase{"OneShotClipboard", 3, true, true, true,
                    {"DefaultBeep", "SetPriorityRaised(0)", "QuitAfterOneShot"}},
        FailureCase{"OneShotPreviewRunsOn", 0, true, false, true, {"DefaultBeep"}},
        // A failed shot of a series lets the series go on; the run ends when the series stops.
        FailureCase{"OneShotSeriesGoesOn", 2, true, false, true, {"DefaultBeep"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessellum
