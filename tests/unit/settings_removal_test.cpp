/*
 * Checks what a start with the delete switch does, first through LoadSettings and then by calling
 * RemoveSettings and DeleteOldSettings directly. With a stored record the user is asked 806 and,
 * after a Yes, 807; without one the single question is 808. A Yes to 806 deletes the settings key
 * and the autostart values whatever 807 is answered, and the last answer decides whether the start
 * goes on with the defaults or ends. A No to 806 leads into the ordinary load with its version
 * question.
 */
#include <gtest/gtest.h>

#include "fakes/settings_rig.h"
#include "settings/registry_load.h"
#include "settings/removal.h"

namespace tessellum {
namespace {

using testing::kMachineRunKeyName;
using testing::kSettingsKeyName;
using testing::kUserRunKeyName;

// settingsGone means that this start deleted something: it is false where no record was stored,
// and the run values must then survive.
struct DeleteCase {
  std::string story;
  bool stored;
  std::vector<Answer> answers;
  std::vector<std::pair<int, MessageKind>> asked;
  LoadOutcome outcome;
  bool settingsGone;
  int workMode;  // what the start goes on with
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.story; }

class DeleteSwitchTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteSwitchTest, AsksAndEndsOrGoesOn) {
  const DeleteCase& c = GetParam();
  testing::SettingsRig rig;
  if (c.stored) {
    // Of an old version: a deletion that goes on must not ask about it.
    rig.store.SetNumber(kSettingsKeyName, "AppVersion", 250);
    rig.store.SetNumber(kSettingsKeyName, "WorkMode", 2);
  }
  // Present in each case, also where there is no settings key, to show that the question asked
  // without stored settings leaves the autostart values alone.
  rig.store.SetText(kUserRunKeyName, "Tessellum", "\"C:\\t.exe\"");
  rig.store.SetText(kMachineRunKeyName, "Tessellum", "\"C:\\t.exe\"");
  rig.messages.answers.assign(c.answers.begin(), c.answers.end());
  Settings settings;
  AutostartChoice autostart = AutostartChoice::Disabled;

  LoadOutcome outcome =
      LoadSettings(settings, autostart, LoadRequest{true, true}, rig.ports, [] { return true; });

  EXPECT_EQ(outcome, c.outcome);
  std::vector<std::pair<std::string, MessageKind>> expected;
  for (auto [id, kind] : c.asked) expected.emplace_back(rig.English(id), kind);
  EXPECT_EQ(rig.messages.shown, expected);
  // With nothing stored the key must still be missing afterwards: going on with the defaults does
  // not create it.
  EXPECT_EQ(!rig.store.KeyExists(kSettingsKeyName), c.settingsGone || !c.stored);
  EXPECT_EQ(!rig.store.Has(kUserRunKeyName, "Tessellum"), c.settingsGone);
  EXPECT_EQ(!rig.store.Has(kMachineRunKeyName, "Tessellum"), c.settingsGone);
  if (outcome == LoadOutcome::Continue) {
    EXPECT_EQ(settings.WorkMode, c.workMode);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteSwitchTest,
    ::testing::Values(
        DeleteCase{"stored, No keeps them (and then asks about their version)", true,
                   {Answer::No, Answer::No},
                   {{806, MessageKind::Warning}, {830, MessageKind::Warning}},
                   LoadOutcome::Continue, false, 2},
        DeleteCase{"stored, Yes then No ends with them gone", true, {Answer::Yes, Answer::No},
                   {{806, MessageKind::Warning}, {807, MessageKind::Question}},
                   LoadOutcome::EndProcess, true, 0},
        DeleteCase{"stored, Yes and Yes starts with the defaults, no version question", true,
                   {Answer::Yes, Answer::Yes},
                   {{806, MessageKind::Warning}, {807, MessageKind::Question}},
                   LoadOutcome::Continue, true, 0},
        DeleteCase{"none stored, No ends before anything is shown", false, {Answer::No},
                   {{808, MessageKind::Question}}, LoadOutcome::EndProcess, false, 0},
        DeleteCase{"none stored, Yes starts with the defaults", false, {Answer::Yes},
                   {{808, MessageKind::Question}}, LoadOutcome::Continue, false, 0}));

TEST(RemoveSettings, WithoutTheSwitchAsksNothing) {
  testing::SettingsRig rig;
  Settings settings;
  // The switch is off in both passes, so the store is not even opened, whether a key exists or
  // not.
  for (bool keyExists : {true, false}) {
    EXPECT_EQ(RemoveSettings(keyExists, false, true, settings, rig.ports), RemoveOutcome::NotRemoved);
  }
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_TRUE(rig.store.calls.empty());
}

TEST(RemoveSettings, YesAndYesSetsTheDefaults) {
  testing::SettingsRig rig;
  // With no pictures folder given, the documents folder is the next choice for the shots.
  rig.environment.folders = {{SpecialFolder::Documents, "C:\\Docs"}};
  rig.messages.answers = {Answer::Yes, Answer::Yes};
  Settings settings;
  settings.WorkMode = 3;
  EXPECT_EQ(RemoveSettings(true, true, false, settings, rig.ports), RemoveOutcome::Removed);
  EXPECT_EQ(settings.DirAutosave, "C:\\Docs\\Screenshots\\");
}

TEST(DeleteOldSettings, LeavesTheMachineValueToAnAdministrator) {
  for (bool isAdmin : {true, false}) {
    testing::SettingsRig rig;
    rig.store.SetNumber(kSettingsKeyName, "WorkMode", 1);
    // The subkey shows that the deletion takes the whole tree, and the value Other that the run
    // key itself stays and loses just one value.
    rig.store.SetNumber(kSettingsKeyName + "\\Sub", "X", 1);
    rig.store.SetText(kUserRunKeyName, "Tessellum", "a");
    rig.store.SetText(kUserRunKeyName, "Other", "b");
    rig.store.SetText(kMachineRunKeyName, "Tessellum", "a");
    DeleteOldSettings(rig.store, isAdmin);

    EXPECT_FALSE(rig.store.KeyExists(kSettingsKeyName));
    EXPECT_FALSE(rig.store.KeyExists(kSettingsKeyName + "\\Sub"));
    EXPECT_FALSE(rig.store.Has(kUserRunKeyName, "Tessellum"));
    EXPECT_TRUE(rig.store.Has(kUserRunKeyName, "Other"));
    EXPECT_EQ(rig.store.Has(kMachineRunKeyName, "Tessellum"), !isAdmin);
    if (!isAdmin) {
      // Without administrator rights the machine key must not even be opened, so the log is
      // searched for its root.
      for (const std::string& call : rig.store.calls) {
        EXPECT_EQ(call.find("HKLM"), std::string::npos) << call;
      }
    }
  }
}

TEST(DeleteOldSettings, DoesNotCreateMissingKeys) {
  testing::SettingsRig rig;
  // Run as administrator, so that the machine value is dealt with too; looking for a missing key
  // must not create it.
  DeleteOldSettings(rig.store, true);
  EXPECT_TRUE(rig.store.keys.empty());
}

}  // namespace
}  // namespace tessellum
