// The notices at the tray icon after a shot, read from the shell's balloon as the user sees it.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

class TrayNotices : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"WorkMode", 1);
    registry::WriteText(L"DirAutosave", folder.Path());
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"FNameFormatAutosave", 2);
    registry::WriteNumber(L"NumberAutosave", 1);
    registry::WriteNumber(L"GraphFormatAutosave", 0);  // BMP
  }

  // The program started and its tray icon there, ready for PrintScreen.
  static bool Ready(const Program& program) {
    return WaitUntilStarted(program) &&
           WaitUntil([&] { return TrayIconRegistered(program.MainWindow(), TRAY_ICON_ID); });
  }

  TempDirectory folder;
};

TEST_F(TrayNotices, AnAutosavedShotIsToldWithItsFileAndFolder) {
  Program program;
  ASSERT_TRUE(Ready(program));
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"Shot-1.bmp"}; }));
  EXPECT_EQ(WaitForTrayNotice(), L"Shot-1.bmp\n" + folder.Path());
}

// A click on the notice opens the file with the program of its kind: a helper built with the tests
// stands in for it and writes down what it was given. A click on Wine's balloon did not come
// through to the icon's owner here, so the click comes as the shell of Windows reports it.
TEST_F(TrayNotices, AClickOnTheNoticeOpensTheFile) {
  TempDirectory records;
  const std::wstring record = records.Path() + L"\\arguments.txt";
  SetEnvironmentVariableW(L"TESSELLUM_RECORD_ARGUMENTS", record.c_str());
  FileAssociation association(L".bmp", L"\"" + PathBesideThisProgram(L"record_arguments.exe") + L"\" \"%1\"");
  Program program;
  SetEnvironmentVariableW(L"TESSELLUM_RECORD_ARGUMENTS", nullptr);
  ASSERT_TRUE(Ready(program));
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_EQ(WaitForTrayNotice(), L"Shot-1.bmp\n" + folder.Path());
  PostTrayEvent(program.MainWindow(), NIN_BALLOONUSERCLICK);
  ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesW(record.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20s));
  const auto bytes = ReadFileBytes(record);
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)),
            folder.Path() + L"\\Shot-1.bmp\n");
  DeleteFileW(record.c_str());
}

TEST_F(TrayNotices, WithTheSettingOffAShotIsWrittenInSilence) {
  registry::WriteNumber(L"ShotNotices", 0);
  Program program;
  ASSERT_TRUE(Ready(program));
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"Shot-1.bmp"}; }));
  // A notice comes within a few hundred milliseconds of the file when it comes at all.
  EXPECT_FALSE(WaitUntil(TrayNoticeShown, 3s));
}

TEST_F(TrayNotices, ASeriesIsToldOnceAtItsEndWithItsCount) {
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteText(L"DirSaveSerial", folder.Path());
  registry::WriteNumber(L"GraphFormatSerial", 0);
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"QuantityOfScreenshots", 3);
  registry::WriteNumber(L"IntervalOfTime", 2);
  Program program;
  ASSERT_TRUE(Ready(program));
  PressCombination({}, VK_SNAPSHOT);
  // The first notice to come is the series' own: none came for its first shots.
  EXPECT_EQ(WaitForTrayNotice(), ProgramText(985) + L"3\n" + folder.Path());
  EXPECT_EQ(folder.Files().size(), 3u);
}

TEST_F(TrayNotices, TheWorkModeHotkeyNamesTheModeItChose) {
  registry::WriteNumber(L"WorkMode", 0);
  Program program;
  ASSERT_TRUE(Ready(program));
  PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);  // 0 -> 1
  EXPECT_EQ(WaitForTrayNotice(), ProgramText(986) + ProgramText(591));
}

}  // namespace
}  // namespace e2e
