/*
 * Runs the hotkey decisions against a recording host, once for ordinary presses and once for
 * presses made while a dialog is open. Each row of the tables sets an action, a work mode, a
 * running series and the one-shot flag, then compares the host's calls as an ordered list. The
 * first suite also compares the mode left behind and the decision handed back to the caller. One
 * recorder stands in for both the host and the priority interface, so the order of calls across
 * the two is checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/actions.h"

namespace tessellum {
namespace {

// Records every request in order, as "Name(argument)".
class RecordingHost : public ActionHost, public ShootingPriority {
 public:
  // StopSeriesTimer does not clear this, so SeriesRunning gives the same answer for the whole
  // case, even after the stop has been recorded.
  bool series = false;
  std::vector<std::string> calls;

  // The question itself is not recorded: the expected lists hold requests only, and the code may
  // ask as often as it likes.
  bool SeriesRunning() override { return series; }
  void StopSeriesTimer() override { Add("StopSeriesTimer"); }
  void DefaultBeep() override { Add("DefaultBeep"); }
  void SettingsChanged() override { Add("SettingsChanged"); }
  // The bool becomes an int on its way into Add, so lowering the priority is recorded as
  // "SetPriorityRaised(0)", the text kStop expects.
  void Raise(bool raise) override { Add("SetPriorityRaised", raise); }
  void QuitAfterOneShot() override { Add("QuitAfterOneShot"); }

 private:
  void Add(const std::string& name) { calls.push_back(name); }
  void Add(const std::string& name, int argument) {
    calls.push_back(name + "(" + std::to_string(argument) + ")");
  }
};

using Calls = std::vector<std::string>;
// The three calls that end a series. Lists are compared element by element, so this order is part
// of the expectation.
const Calls kStop = {"StopSeriesTimer", "DefaultBeep", "SetPriorityRaised(0)"};

// The first list is taken by value, so appending to it leaves the shared kStop as it was.
Calls Concat(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Rows that leave out the decision expect a value-initialised one, and rows that name only a step
// expect the default kind. The dialog suite reads neither the decision nor workModeAfter.
struct ActionCase {
  int action;
  int workMode;
  bool series;
  bool oneShot;
  Calls expected;
  int workModeAfter;
  // What the press leaves its caller to carry out.
  PressDecision decided{};
};

void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << "action " << c.action << " in mode " << c.workMode << (c.series ? " during a series" : "")
      << (c.oneShot ? " one-shot" : "");
}

class MainActionsTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(MainActionsTest, DoesWhatTheModeAndTheSeriesCallFor) {
  const ActionCase& c = GetParam();
  RecordingHost host;
  host.series = c.series;
  // A local copy that MainActions moves on in place: action 5 turns 3 into 0 here, while the
  // parameter stays constant.
  int workMode = c.workMode;
  const PressDecision decided = MainActions(c.action, workMode, c.oneShot, host, host);
  EXPECT_EQ(host.calls, c.expected);
  EXPECT_EQ(workMode, c.workModeAfter);
  EXPECT_EQ(decided.step, c.decided.step);
  EXPECT_EQ(decided.kind, c.decided.kind);
}

// Action 5 in mode 2 during a series shows the whole path: the three kStop calls come first, then
// SettingsChanged, the mode becomes 3 and the caller is told to announce it. With mode -1 the
// change is still reported, but the mode stays -1 and there is nothing to announce.
INSTANTIATE_TEST_SUITE_P(
    Table, MainActionsTest,
    ::testing::Values(
        ActionCase{1, 1, false, false, {}, 1, {PressStep::kTakeShot, CaptureKind::kFullScreen}},
        ActionCase{2, 0, false, false, {}, 0, {PressStep::kTakeShot, CaptureKind::kActiveWindow}},
        ActionCase{2, 3, false, false, {}, 3, {PressStep::kTakeShot, CaptureKind::kActiveWindow}},
        ActionCase{1, 2, false, false, {}, 2, {PressStep::kStartSeries, CaptureKind::kFullScreen}},
        ActionCase{2, 2, false, false, {}, 2, {PressStep::kStartSeries, CaptureKind::kActiveWindow}},
        ActionCase{3, 2, false, false, {}, 2, {PressStep::kChooseArea}},  // the area series waits for an area
        ActionCase{3, 0, false, false, {}, 0, {PressStep::kChooseArea}},
        // A shot hotkey during a series only ends the series.
        ActionCase{1, 2, true, false, kStop, 2},
        ActionCase{3, 2, true, false, kStop, 2},
        ActionCase{2, 2, true, true, Concat(kStop, {"QuitAfterOneShot"}), 2},
        ActionCase{4, 1, false, false, {}, 1, {PressStep::kShowSettings}},
        ActionCase{4, 2, true, false, kStop, 2, {PressStep::kShowSettings}},
        // Next mode: the cycle and the new mode's notification.
        ActionCase{5, 0, false, false, {"SettingsChanged"}, 1, {PressStep::kTellWorkMode}},
        ActionCase{5, 2, false, false, {"SettingsChanged"}, 3, {PressStep::kTellWorkMode}},
        ActionCase{5, 3, false, false, {"SettingsChanged"}, 0, {PressStep::kTellWorkMode}},
        ActionCase{5, -1, false, false, {"SettingsChanged"}, -1},
        ActionCase{5, 2, true, false, Concat(kStop, {"SettingsChanged"}), 3, {PressStep::kTellWorkMode}},
        // Unknown actions do nothing, not even stop a series.
        ActionCase{0, 1, true, false, {}, 1}, ActionCase{6, 1, true, false, {}, 1}));

// While a dialog of the program is open, a hotkey takes no shot, opens nothing and moves no mode:
// it only stops a running series.
class ActionWhileModalTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionWhileModalTest, OnlyStopsASeriesAndOtherwiseBeeps) {
  const ActionCase& c = GetParam();
  RecordingHost host;
  host.series = c.series;
  ActionWhileModal(c.action, WorkModeOf(c.workMode), c.oneShot, host, host);
  EXPECT_EQ(host.calls, c.expected);
}

// Known actions beep exactly once, either alone or as part of kStop. Actions 0 and 6 give an empty
// list even though a series runs in the second of these rows.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionWhileModalTest,
    ::testing::Values(ActionCase{1, 0, false, false, {"DefaultBeep"}, 0},
                      ActionCase{3, 0, false, false, {"DefaultBeep"}, 0},
                      ActionCase{2, 2, false, false, {"DefaultBeep"}, 2},  // no series starts
                      ActionCase{4, 1, false, false, {"DefaultBeep"}, 1},
                      ActionCase{5, 0, false, false, {"DefaultBeep"}, 0},
                      ActionCase{1, 2, true, false, kStop, 2},
                      ActionCase{5, 2, true, false, kStop, 2},  // stopped, and the mode stays
                      ActionCase{4, 2, true, true, Concat(kStop, {"QuitAfterOneShot"}), 2},
                      ActionCase{0, 0, false, false, {}, 0}, ActionCase{6, 2, true, false, {}, 2}));

}  // namespace
}  // namespace tessellum
