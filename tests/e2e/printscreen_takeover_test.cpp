// The system's switch that gives PrintScreen to its own screen capture: the question at start,
// the setting it opens, and the notice on the Hotkeys page. A helper program stands in for the
// system's settings, registered as the handler of their addresses, and writes down what it got.
#include <gtest/gtest.h>
#include <windows.h>

#include "driver.h"

#include <cstdio>
#include "resource.h"

namespace e2e {
namespace {

constexpr wchar_t kRecordVariable[] = L"TESSELLUM_RECORD_ARGUMENTS";
constexpr wchar_t kKeyboard[] = L"Control Panel\\Keyboard";
constexpr wchar_t kSwitch[] = L"PrintScreenKeyForSnippingEnabled";
constexpr wchar_t kScheme[] = L"ms-settings";

void SetSystemSwitch(DWORD value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kKeyboard, kSwitch, REG_DWORD, &value, sizeof value);
}

std::wstring Helper() {
  const std::wstring program = ProgramPath();
  return program.substr(0, program.find_last_of(L'\\')) + L"\\record_arguments.exe";
}

class PrintScreenTakeover : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    // The settings' addresses open the helper, as a URL scheme the shell knows.
    const std::wstring command = L"\"" + Helper() + L"\" \"%1\"";
    RegSetKeyValueW(HKEY_CLASSES_ROOT, kScheme, L"URL Protocol", REG_SZ, L"", sizeof(wchar_t));
    RegSetKeyValueW(HKEY_CLASSES_ROOT, (std::wstring(kScheme) + L"\\shell\\open\\command").c_str(), nullptr,
                    REG_SZ, command.c_str(), static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    SetEnvironmentVariableW(kRecordVariable, record_.c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableW(kRecordVariable, nullptr);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kScheme);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKeyboard, kSwitch);
    CleanSettingsTest::TearDown();
  }

  bool Recorded() const { return GetFileAttributesW(record_.c_str()) != INVALID_FILE_ATTRIBUTES; }
  std::wstring Record() const {
    const auto bytes = ReadFileBytes(record_);
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  }

  TempDirectory folder_;
  const std::wstring record_ = folder_.Path() + L"\\arguments.txt";
};

TEST_F(PrintScreenTakeover, TheStartAsksOnceAndYesOpensTheSystemsKeyboardSettings) {
  SetSystemSwitch(1);
  Program program;
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(860));
  Answer(box, IDYES);
  ASSERT_TRUE(WaitUntil([&] { return Recorded(); }, 20s)) << "the shell was not asked";
  EXPECT_EQ(Record(), L"ms-settings:easeofaccess-keyboard\n");

  // Once per start: the hotkeys registered again by a change of the Hotkeys page ask nothing.
  ASSERT_TRUE(WaitUntilStarted(program));
  PressCombination({VK_SHIFT}, VK_SNAPSHOT);
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  ClickPageButton(main, IDC_HOTKEY_FULL_SCREEN_OFF);  // hotkey 1 Disabled, then Default again
  ClickPageButton(main, IDC_HOTKEY_FULL_SCREEN_DEFAULT);
  EXPECT_EQ(program.WaitForMessageBox(2s), nullptr);
}

TEST_F(PrintScreenTakeover, NoLeavesTheSettingsClosed) {
  SetSystemSwitch(1);
  Program program;
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  Answer(box, IDNO);
  ASSERT_TRUE(WaitUntilStarted(program));
  WaitUntil([] { return false; }, 2s);  // time enough for a program that should not start
  EXPECT_FALSE(Recorded());
  EXPECT_TRUE(program.Running());
}

// The start-up shot is taken before the question is asked, and the question stays above the
// preview it blocks; answered, the preview's buttons work.
TEST_F(PrintScreenTakeover, TheQuestionComesAfterTheStartUpShotAboveThePreview) {
  SetSystemSwitch(1);
  registry::WriteBmpManualSave(folder_.Path());
  registry::WriteNumber(L"IncludeCursor", 0);
  PatternWindow screen;
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(IsWindowVisible(main)) << "the preview was not shown first";
  EXPECT_EQ(GetWindow(box, GW_OWNER), main);
  Answer(box, IDNO);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) && IsWindowEnabled(main); }));

  ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  const std::wstring path = folder_.Path() + L"\\shot";
  ChooseFile(dialog, path);
  std::optional<Picture> picture;
  WaitUntil([&] { return (picture = ReadBmp(ReadFileBytes(path + L".bmp"))).has_value(); });
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0) << "the question is in the shot";
  DeleteFileW((path + L".bmp").c_str());
}

TEST_F(PrintScreenTakeover, TheQuestionStaysAboveTheSettingsOpenedAtStart) {
  SetSystemSwitch(1);
  Program program(L"/open_settings");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(GetWindow(box, GW_OWNER), main);
  Answer(box, IDNO);
}

// A run that ends after its shot keeps quiet about hotkeys it will not hold.
TEST_F(PrintScreenTakeover, ARunForOneShotAsksNothing) {
  SetSystemSwitch(1);
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder_.Path());
  Program program(L"/screenshot_full");
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(FilesIn(folder_.Path()).size(), 1u) << "the shot";
}

struct QuietCase {
  const char* what;
  DWORD systemSwitch;
  std::vector<std::pair<const wchar_t*, DWORD>> settings;
};

class QuietStart : public PrintScreenTakeover, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietStart, NothingIsAsked) {
  SetSystemSwitch(GetParam().systemSwitch);
  for (const auto& [name, value] : GetParam().settings) registry::WriteNumber(name, value);
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  EXPECT_EQ(program.WaitForMessageBox(2s), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, QuietStart,
    ::testing::Values(QuietCase{"TheSystemLeavesTheKey", 0, {}},
                      QuietCase{"TheWarningIsOff", 1, {{L"WarnPrintScreenTakeover", 0}}},
                      // The other defaults all hold a modifier, which the system leaves alone.
                      QuietCase{"NoHotkeyOnPrintScreenAlone", 1, {{L"HotKey1Mode", 2}}}),
    [](const ::testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.what); });

TEST_F(PrintScreenTakeover, TheNoticeFollowsTheSystemEachTimeTheHotkeysPageIsShown) {
  SetSystemSwitch(0);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND notice = PageControl(main, IDC_PRINTSCREEN_NOTICE);
  HWND warningOption = PageControl(main, IDC_PRINTSCREEN_WARNING);
  HWND otherPage = PageControl(main, IDC_TRAY_ICON);  // on the first page, the quickest to click
  ASSERT_TRUE(OpenTabOf(main, warningOption));
  EXPECT_FALSE(IsWindowVisible(notice));

  // Where a control of the page stands, from the top of the box the page scrolls in.
  HWND firstGroup = PageControl(main, IDC_HOTKEY_FULL_SCREEN_GROUP);
  auto topInBox = [](HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(GetParent(control)), reinterpret_cast<POINT*>(&rect), 2);
    return rect.top;
  };
  const LONG closedUp = topInBox(firstGroup);
  for (DWORD value : {1, 0, 1}) {
    SetSystemSwitch(value);
    ASSERT_TRUE(OpenTabOf(main, otherPage));
    ASSERT_TRUE(OpenTabOf(main, warningOption));
    EXPECT_EQ(IsWindowVisible(notice) != FALSE, value == 1) << "switch " << value;
    if (value == 1) {
      // The notice stands at the top, where the first group stood without it, and the group below.
      EXPECT_EQ(topInBox(notice), closedUp);
      RECT noticeRect, groupRect;
      GetWindowRect(notice, &noticeRect);
      GetWindowRect(firstGroup, &groupRect);
      EXPECT_LE(noticeRect.bottom, groupRect.top);
    } else {
      EXPECT_EQ(topInBox(firstGroup), closedUp) << "an empty band above the first group";
    }
  }
  EXPECT_EQ(WindowText(notice), ProgramText(226));

  // The box is the stored choice.
  ASSERT_TRUE(ClickControl(main, warningOption));
  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  ASSERT_TRUE(program.WaitForExit().has_value());
  EXPECT_EQ(registry::ReadNumber(L"WarnPrintScreenTakeover"), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
