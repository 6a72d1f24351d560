// The stored settings as the user meets them: the delete switch and its questions, settings of an
// old version, the autostart value and the save at the end of the session.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry::DeleteSettings();
    registry::DeleteRunValue();
  }
  void TearDown() override {
    registry::DeleteSettings();
    registry::DeleteRunValue();
  }

  // Stored settings of this version that quit without asking.
  static void StoreSettings(DWORD version = 300) {
    registry::WriteNumber(L"AppVersion", version);
    registry::WriteNumber(L"ConfirmationOnClose", 0);
    registry::WriteNumber(L"WorkMode", 2);
  }

  // Answers the program's next message box, which must show the text of `id`.
  static void Expect(const Program& program, int id, int answer) {
    HWND box = program.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message " << id;
    EXPECT_EQ(MessageBoxText(box), ProgramText(id));
    Answer(box, answer);
    WaitUntil([&] { return !IsWindow(box); });
  }

  static void QuitFromTheTray(const Program& program) {
    HWND main = program.MainWindow();
    ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
    PostTrayRightClick(main);
    ASSERT_NE(WaitForPopupMenu(), nullptr);
    PressKeys({VK_UP, VK_RETURN});
    ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  }
};

TEST_F(SettingsTest, DeletingStoredSettingsAndDecliningToGoOnEndsWithThemGone) {
  StoreSettings();
  registry::WriteRunValue(L"\"C:\\somewhere\\tessellum.exe\"");
  Program program(L"/del_settings");
  Expect(program, 806, IDYES);
  Expect(program, 807, IDNO);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_FALSE(registry::SettingsExist());
  EXPECT_EQ(registry::ReadRunValue(), std::nullopt);
}

TEST_F(SettingsTest, KeepingStoredSettingsStartsWithThem) {
  StoreSettings();
  Program program(L"-Delete_Settings");
  Expect(program, 806, IDNO);
  ASSERT_NE(program.MainWindow(), nullptr);
  EXPECT_TRUE(program.Running());
  QuitFromTheTray(program);
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(2));
}

TEST_F(SettingsTest, ADeleteSwitchWithoutSettingsEndsOnNoBeforeAnythingIsShown) {
  Program program(L"/uninstall");
  Expect(program, 808, IDNO);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_FALSE(registry::SettingsExist());
}

TEST_F(SettingsTest, OldSettingsKeptOnNoAreStoredAsThisVersionAtQuit) {
  StoreSettings(250);
  Program program;
  Expect(program, 830, IDNO);
  QuitFromTheTray(program);
  EXPECT_EQ(registry::ReadNumber(L"AppVersion"), std::optional<DWORD>(300));
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(2));
}

TEST_F(SettingsTest, TheUsersRunValueIsRewrittenAsTheQuotedProgramPath) {
  StoreSettings();
  registry::WriteRunValue(ProgramPath());  // unquoted, as older versions wrote it
  Program program;
  QuitFromTheTray(program);
  EXPECT_EQ(registry::ReadRunValue(), std::optional<std::wstring>(L"\"" + ProgramPath() + L"\""));
}

TEST_F(SettingsTest, TheEndOfTheSessionWritesEverything) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  EXPECT_FALSE(registry::SettingsExist());  // nothing is written at a first start
  EXPECT_EQ(EndTheSession(main, true), TRUE);
  EXPECT_EQ(registry::ReadNumber(L"AppVersion"), std::optional<DWORD>(300));
  EXPECT_EQ(registry::ValueNames().size(), 88u);  // every value but the six empty hotkeys
  EXPECT_TRUE(program.WaitForExit().has_value());
}

// Another program cancels the end of the session: nothing was torn down meanwhile, the hotkeys
// and the tray icon work on, and nothing was written yet.
TEST_F(SettingsTest, ACancelledEndOfTheSessionLeavesTheProgramAsItWas) {
  TempDirectory folder;
  registry::WriteBmpAutosave(folder.Path());
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  const std::size_t storedBefore = registry::ValueNames().size();

  EXPECT_EQ(EndTheSession(main, false), TRUE);
  WaitUntil([] { return false; }, 500ms);
  EXPECT_TRUE(program.Running());
  EXPECT_TRUE(TrayIconRegistered(main, TRAY_ICON_ID));
  EXPECT_EQ(registry::ValueNames().size(), storedBefore);
  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() == 1; })) << "the hotkey no longer works";
}

}  // namespace
}  // namespace e2e
