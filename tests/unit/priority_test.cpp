#include <gtest/gtest.h>

#include "fakes/fake_process_priority.h"
#include "fakes/fake_settings_view.h"
#include "settings/priority.h"

namespace tessellum {
namespace {

using Applied = std::vector<std::pair<std::uint32_t, int>>;

TEST(PriorityChange, RaisesToTheChosenClassAndRestoresNormal) {
  const std::vector<std::pair<int, Applied>> raises = {
      {0, {{128, 2}}}, {1, {{32, 0}}}, {2, {{64, -15}}}, {-1, {}}, {3, {}}};
  for (const auto& [chosen, applied] : raises) {
    Settings settings;
    settings.PriorityClass = chosen;
    testing::FakeProcessPriority priority;
    PriorityChange(true, settings, priority);
    EXPECT_EQ(priority.applied, applied) << "class " << chosen;
    // Restoring is Normal whatever is chosen, nothing chosen included.
    priority.applied.clear();
    PriorityChange(false, settings, priority);
    EXPECT_EQ(priority.applied, (Applied{{32, 0}})) << "class " << chosen;
  }
}

TEST(SettingsPriorityCheck, EnablesTheControlsWhileManagementIsOn) {
  testing::FakeSettingsView view;
  Settings settings;
  SettingsPriorityCheck(settings, view);
  settings.PriorityChange = true;
  SettingsPriorityCheck(settings, view);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"EnablePriorityControls(0)", "EnablePriorityControls(1)"}));
}

struct MomentCase {
  bool on;
  bool automatic;
  int workMode;
  // Start-up, final close, shot begins, overlay opens, shot ends, shot fails, overlay cancelled,
  // series starts, area series starts, series stops: N none, R raise, S restore.
  std::string steps;
};

void PrintTo(const MomentCase& c, std::ostream* os) {
  *os << (c.on ? "on" : "off") << (c.automatic ? ", automatic" : ", fixed") << ", work mode " << c.workMode;
}

class PriorityMomentTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(PriorityMomentTest, SingleShotsFollowTheSettingsAndSeriesFollowNone) {
  const MomentCase& c = GetParam();
  Settings settings;
  settings.PriorityChange = c.on;
  settings.PriorityAutoChange = c.automatic;
  settings.WorkMode = c.workMode;
  const PriorityMoment moments[] = {
      PriorityMoment::StartUp,    PriorityMoment::FinalClose,       PriorityMoment::ShotBegins,
      PriorityMoment::OverlayOpens, PriorityMoment::ShotEnds,       PriorityMoment::ShotFails,
      PriorityMoment::OverlayCancelled, PriorityMoment::SeriesStarts, PriorityMoment::AreaSeriesStarts,
      PriorityMoment::SeriesStops};
  std::string steps;
  for (PriorityMoment moment : moments) {
    PriorityStep step = PriorityStepAt(moment, settings);
    steps += step == PriorityStep::Raise ? 'R' : step == PriorityStep::Restore ? 'S' : 'N';
  }
  EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Settings, PriorityMomentTest,
                         ::testing::Values(MomentCase{false, true, 0, "NNNNNNNRNS"},
                                           MomentCase{false, false, 1, "NNNNNNNRNS"},
                                           MomentCase{true, true, 0, "NNRRSSSRNS"},
                                           MomentCase{true, true, 1, "NNRRSSSRNS"},
                                           MomentCase{true, true, 2, "NNNNNNNRNS"},
                                           MomentCase{true, false, 0, "RSNNNNNRNS"},
                                           MomentCase{true, false, 2, "RSNNNNNRNS"}));

}  // namespace
}  // namespace tessellum
