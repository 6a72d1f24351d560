#include <gtest/gtest.h>

#include <string>

#include "app/shot_plan.h"

namespace tessellum {
namespace {

using Dest = ShotDestination;
constexpr CaptureKind kScreen = CaptureKind::kFullScreen;
constexpr CaptureKind kWindow = CaptureKind::kActiveWindow;
constexpr CaptureKind kArea = CaptureKind::kArea;

struct PlanCase {
  const char* name;
  // The record.
  int workMode;
  bool copyImageToClipboard;
  bool automaticPriority;  // PriorityChange and PriorityAutoChange
  // The action.
  CaptureKind kind;
  // The run.
  ShotRun run;
  ShotPlan expected;
};

class PlanShotTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanShotTest, DecidesTheWholeWayOfTheShot) {
  const PlanCase& c = GetParam();
  Settings settings;
  settings.WorkMode = c.workMode;
  settings.CopyImageToClipboard = c.copyImageToClipboard;
  settings.PriorityChange = c.automaticPriority;
  settings.PriorityAutoChange = true;
  const ShotPlan plan = PlanShot(settings, c.kind, c.run);
  EXPECT_EQ(plan.raisePriority, c.expected.raisePriority);
  EXPECT_EQ(plan.copyToClipboard, c.expected.copyToClipboard);
  EXPECT_EQ(static_cast<int>(plan.destination), static_cast<int>(c.expected.destination));
  EXPECT_EQ(plan.awaitSave, c.expected.awaitSave);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanShotTest,
    ::testing::Values(
        // Whatever the clipboard will do, the shot goes to the preview or its file at once.
        PlanCase{"PreviewWithClipboard", 0, true, false, kScreen, {}, {false, true, Dest::kPreview, false}},
        PlanCase{"Preview", 0, false, false, kScreen, {}, {false, false, Dest::kPreview, false}},
        PlanCase{"Autosave", 1, false, false, kScreen, {}, {false, false, Dest::kAutosave, false}},
        PlanCase{"AutosaveWithClipboard", 1, true, false, kWindow, {}, {false, true, Dest::kAutosave, false}},
        PlanCase{"Series", 2, false, false, kScreen, {}, {false, false, Dest::kSeries, false}},
        PlanCase{"SeriesWithClipboard", 2, true, false, kArea, {}, {false, true, Dest::kSeries, false}},
        // Work mode 3 copies whatever the option says; the rest follows the copy.
        PlanCase{"ClipboardOnly", 3, false, false, kScreen, {}, {false, false, Dest::kClipboardOnly, false}},
        PlanCase{"ClipboardOnlyWithOption", 3, true, false, kScreen, {}, {false, false, Dest::kClipboardOnly, false}},
        // No work mode ticked: only the clipboard, when asked.
        PlanCase{"NoMode", -1, true, false, kScreen, {}, {false, true, Dest::kNone, false}},
        // Single shots raise the priority around themselves; an area has raised it when its choice
        // began, and a series holds its own.
        PlanCase{"PriorityForAScreenShot", 1, false, true, kScreen, {}, {true, false, Dest::kAutosave, false}},
        PlanCase{"PriorityForAWindowShot", 3, false, true, kWindow, {}, {true, false, Dest::kClipboardOnly, false}},
        PlanCase{"NoPriorityForAnArea", 0, false, true, kArea, {}, {false, false, Dest::kPreview, false}},
        PlanCase{"NoPriorityInASeries", 2, false, true, kScreen, {}, {false, false, Dest::kSeries, false}},
        // Whoever waits hears of the save: the command line of the requested shot, and a run for one
        // shot of every save, its series' included; the preview and the clipboard end it on the way.
        PlanCase{"RequestedAutosaveAwaited", 1, false, false, kScreen, {false, true, false},
                 {false, false, Dest::kAutosave, true}},
        PlanCase{"OneShotSeriesAwaited", 2, false, false, kScreen, {true, false, false},
                 {false, false, Dest::kSeries, true}},
        PlanCase{"RequestedPreviewNotAwaited", 0, false, false, kScreen, {true, true, false},
                 {false, false, Dest::kPreview, false}},
        PlanCase{"RequestedClipboardNotAwaited", 3, true, false, kScreen, {true, true, false},
                 {false, false, Dest::kClipboardOnly, false}},
        PlanCase{"LaterShotOfAManualRun", 1, false, false, kScreen, {false, false, false},
                 {false, false, Dest::kAutosave, false}},
        // The requested shot for a file goes there whatever the work mode, copied when the option
        // says so; its save is awaited by its own attempt.
        PlanCase{"TargetFileInSeriesMode", 2, true, true, kScreen, {true, true, true},
                 {false, true, Dest::kTargetFile, false}},
        PlanCase{"TargetFileInClipboardMode", 3, false, true, kWindow, {true, true, true},
                 {true, false, Dest::kTargetFile, false}},
        // A target left from a shot that is not the requested one is no destination.
        PlanCase{"TargetWithoutRequest", 0, false, false, kScreen, {false, false, true},
                 {false, false, Dest::kPreview, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// With "Open the editor after each shot" on: every single shot a person takes in work modes 0, 1
// and 3 is edited first, whatever it shows; a series never, nor a shot a command line asked for.
struct EditFirstCase {
  const char* name;
  int workMode;
  CaptureKind kind;
  ShotRun run;
  bool editFirst;
};

class EditFirstTest : public ::testing::TestWithParam<EditFirstCase> {};

TEST_P(EditFirstTest, OpensTheEditorOnlyForASingleShotAPersonTook) {
  const EditFirstCase& c = GetParam();
  Settings settings;
  settings.WorkMode = c.workMode;
  settings.EditorAfterShot = true;
  const ShotPlan plan = PlanShot(settings, c.kind, c.run);
  EXPECT_EQ(plan.editFirst, c.editFirst);
  // The rest of the way is the one it has without the editor.
  settings.EditorAfterShot = false;
  const ShotPlan without = PlanShot(settings, c.kind, c.run);
  EXPECT_FALSE(without.editFirst);
  ShotPlan same = plan;
  same.editFirst = false;
  EXPECT_EQ(same, without);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditFirstTest,
    ::testing::Values(EditFirstCase{"Preview", 0, kScreen, {}, true},
                      EditFirstCase{"Autosave", 1, kWindow, {}, true},
                      EditFirstCase{"AutosaveArea", 1, kArea, {}, true},
                      EditFirstCase{"ClipboardOnly", 3, kScreen, {}, true},
                      EditFirstCase{"NeverInASeries", 2, kScreen, {}, false},
                      EditFirstCase{"NeverInAnAreaSeries", 2, kArea, {}, false},
                      EditFirstCase{"NoModeTicked", -1, kScreen, {}, false},
                      EditFirstCase{"NotForACommandLineShot", 1, kScreen, {false, true, false}, false},
                      EditFirstCase{"NotForATargetFile", 0, kScreen, {true, true, true}, false},
                      EditFirstCase{"NotInARunForOneShot", 3, kScreen, {true, false, false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessellum
