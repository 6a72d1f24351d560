/*
 * Raises and then restores the priority for each chosen class against a fake that records what is
 * applied, and compares the record.
 */
#include <gtest/gtest.h>

#include "fakes/fake_process_priority.h"
#include "fakes/fake_settings_view.h"
#include "settings/priority.h"

namespace tessellum {
namespace {

using Applied = std::vector<std::pair<std::uint32_t, int>>;

TEST(SetPriorityRaised, RaisesToTheChosenClassAndRestoresNormal) {
  // Choices 0 to 2 each expect one applied pair, while -1 and 3, just outside that range, expect
  // an empty record: raising then changes nothing.
  const std::vector<std::pair<int, Applied>> raises = {
      {0, {{128, 2}}}, {1, {{32, 0}}}, {2, {{64, -15}}}, {-1, {}}, {3, {}}};
  for (const auto& [chosen, applied] : raises) {
    Settings settings;
    settings.PriorityClass = chosen;
    testing::FakeProcessPriority priority;
    SetPriorityRaised(true, settings, priority);
    EXPECT_EQ(priority.applied, applied) << "class " << chosen;
    // Restoring is Normal whatever is chosen, nothing chosen included.
    priority.applied.clear();
    SetPriorityRaised(false, settings, priority);
    EXPECT_EQ(priority.applied, (Applied{{32, 0}})) << "class " << chosen;
  }
}

}  // namespace
}  // namespace tessellum
