/*
 * Follows an area shot through its entry points: ChooseScreenArea opens the overlay, and
 * AreaCancelled or AreaTaken deals with the outcome. The cases vary the work mode, the one-shot
 * flag and the automatic priority, and compare the recorded calls in order. A raise comes before
 * the overlay opens, and a restore comes before a one-shot run quits.
 */
#include "capture/area_shot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessellum {
namespace {

using Calls = std::vector<std::string>;

// Records every request in order, as "Name(argument)".
class RecordingHost : public AreaShotHost, public ShootingPriority {
 public:
  // When false, OpenOverlay is still recorded but reports failure, which stands for a screen that
  // could not be frozen.
  bool freezes = true;
  Calls calls;

  void Raise(bool raise) override { calls.push_back(raise ? "Raise" : "Restore"); }
  bool OpenOverlay() override {
    calls.push_back("OpenOverlay");
    return freezes;
  }
  void DefaultBeep() override { calls.push_back("DefaultBeep"); }
  // The rectangle goes into the recorded text, so a swapped or changed edge fails the comparison
  // just as a missing call does.
  void StartAreaSeries(const Rect& area) override {
    calls.push_back("StartAreaSeries(" + std::to_string(area.left) + "," +
                    std::to_string(area.top) + "," + std::to_string(area.right) + "," +
                    std::to_string(area.bottom) + ")");
  }
  void RouteScreenshot() override { calls.push_back("RouteScreenshot"); }
  void QuitAfterOneShot() override { calls.push_back("QuitAfterOneShot"); }
};

// The first three fields are the inputs handed to the function under test; expected is the
// complete list of calls, so an extra call fails too.
struct Case {
  int workMode;
  bool oneShot;
  bool autoPriority;
  Calls expected;
};

TEST(AreaShot, OpeningRaisesThePriorityForSingleShotsOnly) {
  const Case cases[] = {
      {0, false, false, {"OpenOverlay"}},
      {1, false, true, {"Raise", "OpenOverlay"}},
      {0, false, true, {"Raise", "OpenOverlay"}},
      {3, true, true, {"Raise", "OpenOverlay"}},
      // The area series of work mode 2 sets no priority of its own.
      {2, false, true, {"OpenOverlay"}},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    ChooseScreenArea({WorkModeOf(c.workMode), c.oneShot, c.autoPriority}, host, host);
    EXPECT_EQ(host.calls, c.expected) << "mode " << c.workMode << " auto " << c.autoPriority;
  }
}

// The beep comes straight after the failed opening and before the clean-up. Restore appears only
// where Raise did: the last case has automatic priority on, but mode 2 never raised it, so only
// the quit follows.
TEST(AreaShot, AScreenThatCannotBeFrozenBeepsAndEndsLikeACancel) {
  const Case cases[] = {
      {1, false, false, {"OpenOverlay", "DefaultBeep"}},
      {1, false, true, {"Raise", "OpenOverlay", "DefaultBeep", "Restore"}},
      {1, true, false, {"OpenOverlay", "DefaultBeep", "QuitAfterOneShot"}},
      {2, true, true, {"OpenOverlay", "DefaultBeep", "QuitAfterOneShot"}},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    host.freezes = false;
    ChooseScreenArea({WorkModeOf(c.workMode), c.oneShot, c.autoPriority}, host, host);
    EXPECT_EQ(host.calls, c.expected) << "mode " << c.workMode << " one shot " << c.oneShot;
  }
}

TEST(AreaShot, ACancelRestoresThePriorityAndEndsARunForOneShot) {
  const Case cases[] = {
      {0, false, false, {}},
      {1, false, false, {}},
      {1, false, true, {"Restore"}},
      {2, false, true, {}},
      {0, true, true, {"Restore"}},  // a one-shot run in manual mode keeps running
      {1, true, false, {"QuitAfterOneShot"}},
      {2, true, false, {"QuitAfterOneShot"}},
      {3, true, true, {"Restore", "QuitAfterOneShot"}},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    // No opening precedes this call, so the restore has to follow from the mode and the priority
    // setting alone, not from a remembered raise. For mode 3 with both flags set that gives
    // Restore, then QuitAfterOneShot.
    AreaCancelled({WorkModeOf(c.workMode), c.oneShot, c.autoPriority}, host, host);
    EXPECT_EQ(host.calls, c.expected) << "mode " << c.workMode << " one shot " << c.oneShot;
  }
}

TEST(AreaShot, ATakenAreaGoesWhereEveryShotGoesAndStartsTheSeriesInWorkModeTwo) {
  // The priority stays raised until the end of the save; a one-shot run ends with that save, or
  // with the series in work mode 2, never here.
  const Case cases[] = {
      {0, false, true, {"RouteScreenshot"}},
      {1, true, true, {"RouteScreenshot"}},
      {3, true, false, {"RouteScreenshot"}},
      {2, false, true, {"StartAreaSeries(10,20,110,70)", "RouteScreenshot"}},
      {2, true, false, {"StartAreaSeries(10,20,110,70)", "RouteScreenshot"}},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    // The host goes in once here, without the separate priority argument of the other two calls.
    // In mode 2 the series must be started before the first shot is routed.
    AreaTaken({10, 20, 110, 70}, {WorkModeOf(c.workMode), c.oneShot, c.autoPriority}, host);
    EXPECT_EQ(host.calls, c.expected) << "mode " << c.workMode << " one shot " << c.oneShot;
  }
}

}  // namespace
}  // namespace tessellum
