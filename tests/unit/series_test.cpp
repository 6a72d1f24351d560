#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/series.h"

namespace tessellum {
namespace {

// Records every request in order, and for every shot whether its save would be followed by the
// after-save action.
class RecordingSeriesHost : public SeriesHost, public ShootingPriority {
 public:
  explicit RecordingSeriesHost(const Series& series) : series_(series) {}

  std::vector<std::string> calls;
  std::vector<bool> afterSaveDue;

  std::int64_t now = 0;
  std::int64_t due = 0;  // when the armed timer comes
  bool room = true;

  void ArmSeriesTimer(int ms) override {
    calls.push_back("Arm(" + std::to_string(ms) + ")");
    due = now + ms;
  }
  void DisarmSeriesTimer() override { calls.push_back("Disarm"); }
  std::int64_t NowMs() override { return now; }
  bool RoomForShot() override { return room; }
  void CreateScreenshot(CaptureKind kind) override {
    calls.push_back("CreateScreenshot(" + std::to_string(static_cast<int>(kind)) + ")");
    afterSaveDue.push_back(AfterSaveActionDue(WorkMode::kSeries, series_));
  }
  void Raise(bool raise) override {
    calls.push_back(std::string("SetPriorityRaised(") + (raise ? "1" : "0") + ")");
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
  // The tick of the armed timer, on time.
  void Tick(Settings& settings, bool oneShot = false) {
    host.now = host.due;
    series.Tick(settings, oneShot, host, host);
  }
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
    host.CreateScreenshot(CaptureKind::kArea);  // the confirmation itself
  } else {
    series.Start(static_cast<CaptureKind>(c.kind), host);
  }
  for (int tick = 0; tick < 100 && series.Running(); ++tick) rig.Tick(settings);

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
  for (WorkMode workMode : {WorkMode::kManual, WorkMode::kAutosave, WorkMode::kClipboard}) {
    EXPECT_TRUE(AfterSaveActionDue(workMode, series)) << StoredWorkMode(workMode);
  }
  EXPECT_FALSE(AfterSaveActionDue(WorkMode::kSeries, series));
}

TEST(SeriesTest, TheTickThatReachesTheCountStopsFirstThenMakesTheLastShot) {
  Settings settings = SeriesSettings(1);
  Rig rig;
  auto& [series, host] = rig;
  series.Start(CaptureKind::kFullScreen, host);
  rig.Tick(settings);
  EXPECT_EQ(host.calls,
            (Calls{"Arm(1)", "Arm(1000)", "Disarm", "SetPriorityRaised(0)", "CreateScreenshot(0)"}));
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
  series.Start(CaptureKind::kActiveWindow, host);
  rig.Tick(settings, c.oneShot);
  EXPECT_EQ(host.calls.back(), "CreateScreenshot(1)");  // the first shot ends nothing
  rig.Tick(settings, c.oneShot);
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
      series.Start(static_cast<CaptureKind>(kind), host);
    }
    const int start = series.Counter();
    for (int tick = 0; tick < 40; ++tick) rig.Tick(settings, true);
    EXPECT_TRUE(series.Running());
    EXPECT_EQ(host.Shots(), 40);
    EXPECT_EQ(series.Counter(), start);
    EXPECT_EQ(host.afterSaveDue, std::vector<bool>(40, false));  // no after-save action at all

    series.Stop(host);
    EXPECT_EQ(host.calls.back(), "Disarm");
    // A tick already queued when the series stopped takes no shot.
    rig.Tick(settings, true);
    EXPECT_EQ(host.Shots(), 40);
    EXPECT_EQ(host.calls.back(), "Disarm");
  }
}

TEST(SeriesTest, StartsSetTheirCountersKindsAndFirstPeriods) {
  Settings settings = SeriesSettings(15, false, 0);
  Rig rig;
  auto& [series, host] = rig;

  series.Start(CaptureKind::kActiveWindow, host);
  EXPECT_TRUE(series.Running());
  EXPECT_EQ(series.Kind(), CaptureKind::kActiveWindow);
  EXPECT_EQ(series.Counter(), 1);
  EXPECT_EQ(host.calls, Calls{"Arm(1)"});

  // The area series takes no priority and waits a whole interval, clamped, for its second shot.
  host.calls.clear();
  series.StartArea({5, 6, 105, 56}, settings, host);
  EXPECT_EQ(series.Kind(), CaptureKind::kArea);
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
  series.Start(CaptureKind::kFullScreen, host);
  rig.Tick(settings);
  EXPECT_EQ(settings.IntervalOfTime, c.clamped);
  EXPECT_EQ(host.calls, (Calls{"Arm(1)", "Arm(" + std::to_string(c.clamped * 100) + ")",
                               "CreateScreenshot(0)"}));
}

INSTANTIATE_TEST_SUITE_P(Table, SeriesIntervalTest,
                         ::testing::Values(IntervalCase{-5, 1}, IntervalCase{0, 1}, IntervalCase{1, 1},
                                           IntervalCase{10, 10}, IntervalCase{9999, 9999},
                                           IntervalCase{10000, 9999}));

// Ticks arrive late by the time a shot took on a busy thread, or by the timer's own coarseness;
// the next one is armed for the beat, so that the series keeps its rate whatever the shots cost.
struct BeatCase {
  const char* name;
  std::vector<std::int64_t> arrivals;  // when each tick comes; the series starts at 0
  Calls arms;                          // every Arm after the start's
};

void PrintTo(const BeatCase& c, std::ostream* os) { *os << c.name; }

class SeriesBeatTest : public ::testing::TestWithParam<BeatCase> {};

TEST_P(SeriesBeatTest, EachTickArmsTheTimerForTheNextBeat) {
  const BeatCase& c = GetParam();
  Settings settings = SeriesSettings(0, true, 1);
  Rig rig;
  auto& [series, host] = rig;
  series.Start(CaptureKind::kFullScreen, host);
  host.calls.clear();
  for (std::int64_t arrival : c.arrivals) {
    host.now = arrival;
    series.Tick(settings, false, host, host);
  }
  Calls arms;
  for (const std::string& call : host.calls) {
    if (call.starts_with("Arm")) arms.push_back(call);
  }
  EXPECT_EQ(arms, c.arms);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeriesBeatTest,
    ::testing::Values(BeatCase{"OnTime", {1, 101, 201}, {"Arm(100)", "Arm(100)", "Arm(100)"}},
                      BeatCase{"LateTicksDoNotShiftTheBeat", {1, 131, 216}, {"Arm(100)", "Arm(70)", "Arm(85)"}},
                      BeatCase{"ABeatJustMissedComesAtOnce", {1, 200}, {"Arm(100)", "Arm(1)"}},
                      BeatCase{"APeriodBehindStartsANewBeat", {1, 251, 351}, {"Arm(100)", "Arm(100)", "Arm(100)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesTest, AChangedIntervalTakesEffectFromTheNextBeat) {
  Settings settings = SeriesSettings(0, true, 3);
  Rig rig;
  auto& [series, host] = rig;
  series.Start(CaptureKind::kFullScreen, host);
  rig.Tick(settings);
  rig.Tick(settings);
  settings.IntervalOfTime = 7;  // changed on the page during the series
  rig.Tick(settings);
  rig.Tick(settings);
  EXPECT_EQ(host.calls, (Calls{"Arm(1)", "Arm(300)", "CreateScreenshot(0)", "Arm(300)", "CreateScreenshot(0)",
                               "Arm(700)", "CreateScreenshot(0)", "Arm(700)", "CreateScreenshot(0)"}));
  EXPECT_TRUE(series.Running());
}

TEST(SeriesTest, ATickWithoutAPlaceForItsShotTakesNoneAndDoesNotCount) {
  // Both places with the writer taken: the series keeps its beat and makes its full count later.
  Settings settings = SeriesSettings(3);
  Rig rig;
  auto& [series, host] = rig;
  series.Start(CaptureKind::kFullScreen, host);
  rig.Tick(settings);
  host.room = false;
  rig.Tick(settings);
  rig.Tick(settings);
  EXPECT_EQ(host.Shots(), 1);
  EXPECT_EQ(series.Counter(), 2);
  EXPECT_TRUE(series.Running());
  EXPECT_EQ(host.calls.back(), "Arm(1000)") << "the timer still runs";
  host.room = true;
  while (series.Running()) rig.Tick(settings);
  EXPECT_EQ(host.Shots(), 3);
  EXPECT_EQ(host.afterSaveDue, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace tessellum
