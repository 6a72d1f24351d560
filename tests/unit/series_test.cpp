#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/series.h"

namespace tessellum {
namespace {

// Records every request in order, and for every shot whether its save would be followed by the
// after-save action.
class RecordingSeriesHost : public SeriesHost {
 public:
  explicit RecordingSeriesHost(const Series& series) : series_(series) {}

  std::vector<std::string> calls;
  std::vector<bool> afterSaveDue;

  void ArmSeriesTimer(int ms) override { calls.push_back("Arm(" + std::to_string(ms) + ")"); }
  void DisarmSeriesTimer() override { calls.push_back("Disarm"); }
  void CreateScreenshot(int kind) override {
    calls.push_back("CreateScreenshot(" + std::to_string(kind) + ")");
    afterSaveDue.push_back(AfterSaveActionDue(2, series_));
  }
  void PriorityChange(bool raise) override {
    calls.push_back(std::string("PriorityChange(") + (raise ? "1" : "0") + ")");
  }
  void EndOneShotRun() override { calls.push_back("EndOneShotRun"); }

  int Shots() const { return static_cast<int>(afterSaveDue.size()); }

 private:
  const Series& series_;
};

// A series and the host that watches it.
struct Rig {
  Series series;
  RecordingSeriesHost host{series};
};

using Calls = std::vector<std::string>;

Settings SeriesSettings(int quantity, bool manual = false, int interval = 10) {
  Settings settings;
  settings.WorkMode = 2;
  settings.QuantityOfScreenshots = quantity;
  settings.ManualSerial = manual;
  settings.IntervalOfTime = interval;
  return settings;
}

struct CountCase {
  int kind;
  int quantity;
  int shots;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " with QuantityOfScreenshots " << c.quantity;
}

class SeriesCountTest : public ::testing::TestWithParam<CountCase> {};

// Runs an automatic series to its end as the timer would, the area series' first shot included.
TEST_P(SeriesCountTest, MakesItsShotsAndRunsTheAfterSaveActionOnlyForTheLast) {
  const CountCase& c = GetParam();
  Settings settings = SeriesSettings(c.quantity);
  Rig rig;
  auto& [series, host] = rig;
  if (c.kind == 2) {
    series.StartArea({10, 20, 110, 70}, settings, host);
    host.CreateScreenshot(2);  // the confirmation itself
  } else {
    series.Start(c.kind, host);
  }
  for (int tick = 0; tick < 100 && series.Running(); ++tick) series.Tick(settings, false, host);

  EXPECT_FALSE(series.Running());
  EXPECT_EQ(host.Shots(), c.shots);
  std::vector<bool> onlyTheLast(static_cast<size_t>(c.shots), false);
  onlyTheLast.back() = true;
  EXPECT_EQ(host.afterSaveDue, onlyTheLast);
  EXPECT_FALSE(series.LastShotOfAutomaticSeries());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeriesCountTest,
    ::testing::Values(CountCase{0, 0, 1}, CountCase{0, 1, 1}, CountCase{0, 2, 2}, CountCase{0, 3, 3},
                      CountCase{0, 15, 15}, CountCase{1, 0, 1}, CountCase{1, 1, 1},
                      CountCase{1, 3, 3}, CountCase{2, 0, 2}, CountCase{2, 1, 2},
                      CountCase{2, 2, 2}, CountCase{2, 3, 3}, CountCase{2, 15, 15}));

TEST(SeriesTest, OutsideASeriesEverySaveHasItsAfterSaveAction) {
  Series series;
  for (int workMode : {0, 1, 3}) EXPECT_TRUE(AfterSaveActionDue(workMode, series)) << workMode;
  EXPECT_FALSE(AfterSaveActionDue(2, series));
}

TEST(SeriesTest, TheTickThatReachesTheCountStopsFirstThenMakesTheLastShot) {
  Settings settings = SeriesSettings(1);
  Rig rig;
  auto& [series, host] = rig;
  series.Start(0, host);
  series.Tick(settings, false, host);
  EXPECT_EQ(host.calls,
            (Calls{"Arm(1)", "Arm(1000)", "Disarm", "PriorityChange(0)", "CreateScreenshot(0)"}));
}

struct OneShotCase {
  int workMode;
  bool oneShot;
  bool ends;
};

class SeriesOneShotTest : public ::testing::TestWithParam<OneShotCase> {};

TEST_P(SeriesOneShotTest, ARunForOneShotEndsAfterTheLastShotOfItsSeries) {
  const OneShotCase& c = GetParam();
  Settings settings = SeriesSettings(2);
  settings.WorkMode = c.workMode;
  Rig rig;
  auto& [series, host] = rig;
  series.Start(1, host);
  series.Tick(settings, c.oneShot, host);
  EXPECT_EQ(host.calls.back(), "CreateScreenshot(1)");  // the first shot ends nothing
  series.Tick(settings, c.oneShot, host);
  Calls lastTick(host.calls.end() - (c.ends ? 2 : 1), host.calls.end());
  EXPECT_EQ(lastTick, c.ends ? (Calls{"CreateScreenshot(1)", "EndOneShotRun"})
                             : (Calls{"CreateScreenshot(1)"}));
}

INSTANTIATE_TEST_SUITE_P(Table, SeriesOneShotTest,
                         ::testing::Values(OneShotCase{2, true, true}, OneShotCase{2, false, false},
                                           OneShotCase{1, true, true}, OneShotCase{0, true, false}));

TEST(SeriesTest, AManualSeriesRunsUntilStoppedAndKeepsItsCounter) {
  for (int kind : {0, 2}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    Settings settings = SeriesSettings(0, true);
    Rig rig;
    auto& [series, host] = rig;
    if (kind == 2) {
      series.StartArea({0, 0, 50, 50}, settings, host);
    } else {
      series.Start(kind, host);
    }
    const int start = series.Counter();
    for (int tick = 0; tick < 40; ++tick) series.Tick(settings, true, host);
    EXPECT_TRUE(series.Running());
    EXPECT_EQ(host.Shots(), 40);
    EXPECT_EQ(series.Counter(), start);
    EXPECT_EQ(host.afterSaveDue, std::vector<bool>(40, false));  // no after-save action at all

    series.Stop(host);
    EXPECT_EQ(host.calls.back(), "Disarm");
    // A tick already queued when the series stopped takes no shot.
    series.Tick(settings, true, host);
    EXPECT_EQ(host.Shots(), 40);
    EXPECT_EQ(host.calls.back(), "Disarm");
  }
}

TEST(SeriesTest, StartsSetTheirCountersKindsAndFirstPeriods) {
  Settings settings = SeriesSettings(15, false, 0);
  Rig rig;
  auto& [series, host] = rig;

  series.Start(1, host);
  EXPECT_TRUE(series.Running());
  EXPECT_EQ(series.Kind(), 1);
  EXPECT_EQ(series.Counter(), 1);
  EXPECT_EQ(host.calls, Calls{"Arm(1)"});

  // The area series takes no priority and waits a whole interval, clamped, for its second shot.
  host.calls.clear();
  series.StartArea({5, 6, 105, 56}, settings, host);
  EXPECT_EQ(series.Kind(), 2);
  EXPECT_EQ(series.Counter(), 2);
  EXPECT_EQ(series.Area(), (Rect{5, 6, 105, 56}));
  EXPECT_EQ(settings.IntervalOfTime, 1);
  EXPECT_EQ(host.calls, Calls{"Arm(100)"});
}

struct IntervalCase {
  int intervalOfTime;
  int clamped;
};

class SeriesIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(SeriesIntervalTest, EveryTickClampsTheIntervalAndWritesItBack) {
  const IntervalCase& c = GetParam();
  EXPECT_EQ(ClampInterval(c.intervalOfTime), c.clamped);
  Settings settings = SeriesSettings(5, false, c.intervalOfTime);
  Rig rig;
  auto& [series, host] = rig;
  series.Start(0, host);
  series.Tick(settings, false, host);
  EXPECT_EQ(settings.IntervalOfTime, c.clamped);
  EXPECT_EQ(host.calls, (Calls{"Arm(1)", "Arm(" + std::to_string(c.clamped * 100) + ")",
                               "CreateScreenshot(0)"}));
}

INSTANTIATE_TEST_SUITE_P(Table, SeriesIntervalTest,
                         ::testing::Values(IntervalCase{-5, 1}, IntervalCase{0, 1}, IntervalCase{1, 1},
                                           IntervalCase{10, 10}, IntervalCase{9999, 9999},
                                           IntervalCase{10000, 9999}));

TEST(SeriesTest, TheTimerIsReArmedOnlyWhenTheIntervalChanges) {
  Settings settings = SeriesSettings(0, true, 3);
  Rig rig;
  auto& [series, host] = rig;
  series.Start(0, host);
  series.Tick(settings, false, host);
  series.Tick(settings, false, host);
  settings.IntervalOfTime = 7;  // changed on the page during the series
  series.Tick(settings, false, host);
  series.Tick(settings, false, host);
  EXPECT_EQ(host.calls, (Calls{"Arm(1)", "Arm(300)", "CreateScreenshot(0)", "CreateScreenshot(0)",
                               "Arm(700)", "CreateScreenshot(0)", "CreateScreenshot(0)"}));
  EXPECT_TRUE(series.Running());
}

}  // namespace
}  // namespace tessellum
