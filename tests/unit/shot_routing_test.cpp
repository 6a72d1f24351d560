#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/shot_routing.h"

namespace tessellum {
namespace {

class RecordingRoute : public ShotRoute, public ShootingPriority {
 public:
  std::vector<std::string> calls;

  void PlaySoundAfterSave() override { calls.push_back("PlaySoundAfterSave"); }
  void EndSave() override { calls.push_back("EndSave"); }
  void DefaultBeep() override { calls.push_back("DefaultBeep"); }
  void Raise(bool raise) override {
    calls.push_back(std::string("SetPriorityRaised(") + (raise ? "1" : "0") + ")");
  }
  void QuitAfterOneShot() override { calls.push_back("QuitAfterOneShot"); }
  void TellCopyRefused() override { calls.push_back("TellCopyRefused"); }
  void KeepRefusedShot() override { calls.push_back("KeepRefusedShot"); }
};

using Calls = std::vector<std::string>;

struct CopyEndCase {
  const char* name;
  ClipboardCopyEnd end;
  bool oneShot;
  bool automaticPriority;
  Calls expected;
};

class ClipboardCopyEndedTest : public ::testing::TestWithParam<CopyEndCase> {};

TEST_P(ClipboardCopyEndedTest, EndsAClipboardOnlyShotOrTellsOfARefusal) {
  const CopyEndCase& c = GetParam();
  Settings settings;
  settings.WorkMode = c.end.clipboardOnly ? 3 : 1;
  settings.PriorityChange = c.automaticPriority;
  settings.PriorityAutoChange = true;
  RecordingRoute route;
  ClipboardCopyEnded(c.end, settings, c.oneShot, route, route);
  EXPECT_EQ(route.calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipboardCopyEndedTest,
    ::testing::Values(
        // Work mode 3: the sound once the shot is on the clipboard, then the image goes; a run for
        // one shot ends here.
        CopyEndCase{"ClipboardOnlyCopied", {true, true, false}, false, false, {"PlaySoundAfterSave", "EndSave"}},
        CopyEndCase{"ClipboardOnlyCopiedOneShot",
                    {true, true, false},
                    true,
                    false,
                    {"PlaySoundAfterSave", "EndSave", "QuitAfterOneShot"}},
        // Refused: no sound, no end of the image and no end of the run; the shot is kept to be saved.
        CopyEndCase{"ClipboardOnlyRefused", {true, false, false}, true, false, {"KeepRefusedShot"}},
        CopyEndCase{"ClipboardOnlyRefusedRestoresPriority",
                    {true, false, true},
                    false,
                    true,
                    {"SetPriorityRaised(0)", "KeepRefusedShot"}},
        // A shot that went elsewhere too: the copy's end changes nothing of it.
        CopyEndCase{"OtherCopied", {false, true, false}, true, true, {}},
        CopyEndCase{"OtherRefusedTold", {false, false, true}, true, true, {"TellCopyRefused"}},
        CopyEndCase{"OtherRefusedToldBefore", {false, false, false}, false, false, {}}),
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
  ShotFailed(settings, c.oneShot, route, route);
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
