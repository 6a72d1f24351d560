/*
 * Checks how an autostart choice becomes a value named Tessellum under the machine's or the user's
 * Run key, using a fake store that logs its calls. Each table case seeds the store, runs
 * UpdateAutostart once, and compares both final values and the ordered changes. A value that is
 * unwanted or not exactly the quoted command is deleted, the machine's before the user's, and the
 * command is written only where it is then lacking. The last test covers which of the three
 * choices a user may pick.
 */
#include <gtest/gtest.h>

#include "fakes/fake_key_value_store.h"
#include "settings/autostart.h"

namespace tessellum {
namespace {

using testing::kMachineRunKeyName;
using testing::kUserRunKeyName;

const std::string kPath = "C:\\Program Files\\Tessellum\\tessellum.exe";
const std::string kQuoted = "\"C:\\Program Files\\Tessellum\\tessellum.exe\"";

TEST(AutostartCommand, QuotesTheFullPath) {
  EXPECT_EQ(AutostartCommand(kPath), kQuoted);
  // A path without blanks is quoted as well, so the stored command has one form and can be
  // compared exactly.
  EXPECT_EQ(AutostartCommand("C:\\t.exe"), "\"C:\\t.exe\"");
}

// One run of UpdateAutostart. An empty optional means that the value does not exist, both in the
// state before and in the state after.
struct UpdateCase {
  std::string story;
  bool isAdmin;
  AutostartChoice choice;
  std::optional<std::string> machine;  // the values before
  std::optional<std::string> user;
  std::optional<std::string> machineAfter;
  std::optional<std::string> userAfter;
  std::vector<std::string> changes;  // writes and deletions, in order
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.story; }

class UpdateAutostartTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateAutostartTest, BringsTheValuesInLineWithTheChoice) {
  const UpdateCase& c = GetParam();
  testing::FakeKeyValueStore store;
  // The bare subscripts create both keys without values, so these cases start with the keys
  // present; missing keys have a test of their own below.
  store.keys[kUserRunKeyName];
  store.keys[kMachineRunKeyName];
  if (c.machine) store.SetText(kMachineRunKeyName, "Tessellum", *c.machine);
  if (c.user) store.SetText(kUserRunKeyName, "Tessellum", *c.user);
  // A neighbour under the same key, which must survive: only the program's own value may be
  // touched.
  store.SetText(kUserRunKeyName, "Other", "other.exe");
  if (!c.isAdmin) store.readOnly = {kMachineRunKeyName};

  UpdateAutostart(store, c.choice, c.isAdmin, kPath);

  EXPECT_EQ(store.Text(kMachineRunKeyName, "Tessellum"), c.machineAfter);
  EXPECT_EQ(store.Text(kUserRunKeyName, "Tessellum"), c.userAfter);
  EXPECT_EQ(store.Text(kUserRunKeyName, "Other"), "other.exe");
  std::vector<std::string> changes;
  // The log also holds the opening of keys, which is left out here so that a case fixes the
  // changes and their order, not how often a key is opened.
  for (const std::string& call : store.calls) {
    if (call.starts_with("write ") || call.starts_with("delete ")) changes.push_back(call);
  }
  EXPECT_EQ(changes, c.changes);
  // Without administrator rights the machine's key must not even be tried. An unchanged value
  // would not prove that, since the key is read-only in these cases.
  if (!c.isAdmin) {
    for (const std::string& call : store.calls) EXPECT_FALSE(call.starts_with("open HKLM")) << call;
  }
}

const std::string kWriteUser = "write " + kUserRunKeyName + "\\Tessellum";
const std::string kDeleteUser = "delete " + kUserRunKeyName + "\\Tessellum";
const std::string kWriteMachine = "write " + kMachineRunKeyName + "\\Tessellum";
const std::string kDeleteMachine = "delete " + kMachineRunKeyName + "\\Tessellum";

// With both values present and all users chosen, the machine's value already matches, so the
// user's deletion is the only change. An unquoted path differs from the command by its quotes
// alone, yet it is deleted and written anew. A user choosing all users loses the own value and
// gets nothing in return, because the machine's key is out of reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateAutostartTest,
    ::testing::Values(
        UpdateCase{"admin moves from all users to the user", true, AutostartChoice::CurrentUser,
                   kQuoted, std::nullopt, std::nullopt, kQuoted, {kDeleteMachine, kWriteUser}},
        UpdateCase{"admin with both values keeps the machine's", true, AutostartChoice::AllUsers,
                   kQuoted, kQuoted, kQuoted, std::nullopt, {kDeleteUser}},
        UpdateCase{"admin chooses all users", true, AutostartChoice::AllUsers, std::nullopt,
                   std::nullopt, kQuoted, std::nullopt, {kWriteMachine}},
        UpdateCase{"disabled removes both", true, AutostartChoice::Disabled, kQuoted, kQuoted,
                   std::nullopt, std::nullopt, {kDeleteMachine, kDeleteUser}},
        UpdateCase{"a user leaves the machine's value alone", false, AutostartChoice::AllUsers,
                   "C:\\x.exe", kQuoted, "C:\\x.exe", std::nullopt, {kDeleteUser}},
        UpdateCase{"an exact value is left as it is", false, AutostartChoice::CurrentUser,
                   std::nullopt, kQuoted, std::nullopt, kQuoted, {}},
        UpdateCase{"an unquoted path is quoted", false, AutostartChoice::CurrentUser, std::nullopt,
                   kPath, std::nullopt, kQuoted, {kDeleteUser, kWriteUser}},
        UpdateCase{"a moved program is rewritten", true, AutostartChoice::AllUsers,
                   "\"D:\\old\\tessellum.exe\"", std::nullopt, kQuoted, std::nullopt,
                   {kDeleteMachine, kWriteMachine}},
        UpdateCase{"letter case counts", false, AutostartChoice::CurrentUser, std::nullopt,
                   "\"c:\\program files\\tessellum\\tessellum.exe\"", std::nullopt, kQuoted,
                   {kDeleteUser, kWriteUser}}));

TEST(UpdateAutostart, AValueOfAnotherTypeIsRewrittenAndAMissingKeyCreated) {
  testing::FakeKeyValueStore store;
  // The value exists under the right name but is not text, so it cannot match the command and is
  // replaced.
  store.SetBinary(kUserRunKeyName, "Tessellum");
  UpdateAutostart(store, AutostartChoice::CurrentUser, false, kPath);
  EXPECT_EQ(store.Text(kUserRunKeyName, "Tessellum"), kQuoted);

  testing::FakeKeyValueStore empty;
  UpdateAutostart(empty, AutostartChoice::AllUsers, true, kPath);
  EXPECT_EQ(empty.Text(kMachineRunKeyName, "Tessellum"), kQuoted);
  EXPECT_TRUE(empty.KeyExists(kUserRunKeyName));  // opened with creation, as the save does
}

// Being an administrator does not guarantee access: the machine's value stays although the choice
// is the current user, and the failure must not keep the user's value from being written.
TEST(UpdateAutostart, AKeyThatCannotBeOpenedIsSkipped) {
  testing::FakeKeyValueStore store;
  store.SetText(kMachineRunKeyName, "Tessellum", "x");
  store.readOnly = {kMachineRunKeyName};
  UpdateAutostart(store, AutostartChoice::CurrentUser, true, kPath);
  EXPECT_EQ(store.Text(kMachineRunKeyName, "Tessellum"), "x");
  EXPECT_EQ(store.Text(kUserRunKeyName, "Tessellum"), kQuoted);
}

// The middle flag belongs to all users and is off without administrator rights. If all users is
// already the choice, all three are off, since leaving it would mean removing a value such a user
// cannot reach.
TEST(AutostartItemsEnabled, AUserCannotChooseOrLeaveAllUsers) {
  using Items = std::array<bool, 3>;
  for (AutostartChoice choice :
       {AutostartChoice::Disabled, AutostartChoice::AllUsers, AutostartChoice::CurrentUser}) {
    EXPECT_EQ(AutostartItemsEnabled(true, choice), (Items{true, true, true}));
  }
  EXPECT_EQ(AutostartItemsEnabled(false, AutostartChoice::Disabled), (Items{true, false, true}));
  EXPECT_EQ(AutostartItemsEnabled(false, AutostartChoice::CurrentUser), (Items{true, false, true}));
  EXPECT_EQ(AutostartItemsEnabled(false, AutostartChoice::AllUsers), (Items{false, false, false}));
}

}  // namespace
}  // namespace tessellum
