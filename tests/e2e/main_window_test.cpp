// The main window as the user reaches it: from the tray, by its shortcuts, and by a second start.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using MainWindowTest = CleanSettingsTest;

std::wstring Header(HWND main) { return WindowText(GetDlgItem(main, IDC_HEADER_BAR)); }

TEST_F(MainWindowTest, DoubleClickOnTheTrayIconTogglesTheSettings) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);

  PostTrayEvent(main, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && Header(main) == L"Tessellum - " + ProgramText(11); }));
  EXPECT_EQ(WindowText(main), L"Tessellum");
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(main, IDC_SETTINGS_TABS)));

  PostTrayEvent(main, WM_LBUTTONDBLCLK);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  EXPECT_TRUE(program.Running());
}

TEST_F(MainWindowTest, EscapeHidesTheWindowAndTheProgramStays) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  PostTrayEvent(main, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  SetForegroundWindow(main);
  WaitUntil([&] { return GetForegroundWindow() == main; }, 2s);

  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  EXPECT_TRUE(program.Running());
  EXPECT_TRUE(TrayIconRegistered(main, TRAY_ICON_ID));
}

TEST_F(MainWindowTest, TheAboutItemOfTheTrayMenuShowsTheAboutPage) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  PostMessageW(main, WM_COMMAND, IDM_TRAY_ABOUT, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && Header(main) == L"Tessellum - " + ProgramText(12); }));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(main, IDC_HEADER_ABOUT_LINK)));  // the link is off on its own page
}

// Before any shot nothing waits on the preview page: its button is off and Ctrl+P only beeps.
TEST_F(MainWindowTest, ThePreviewButtonWaitsForAShot) {
  Program program(L"/open_settings");
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntilStarted(program));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && Header(main) == L"Tessellum - " + ProgramText(11); }));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(main, IDC_PREVIEW_PAGE_BUTTON)));
  SetForegroundWindow(main);
  WaitUntil([&] { return GetForegroundWindow() == main; }, 2s);
  PressCombination({VK_CONTROL}, 'P');
  WaitUntil([] { return false; }, 500ms);
  EXPECT_EQ(Header(main), L"Tessellum - " + ProgramText(11));
}

TEST_F(MainWindowTest, ASecondStartSaysSoAndLeavesTheFirstAsItWas) {
  Program first;
  HWND main = first.MainWindow();
  ASSERT_NE(main, nullptr);
  // The first has marked itself as the running instance only once its start-up is through.
  ASSERT_TRUE(WaitUntilStarted(first));

  // Without switches: nothing for the running copy to carry out.
  Program second;
  HWND box = second.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(805));
  Answer(box, IDOK);
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));

  EXPECT_TRUE(first.Running());
  EXPECT_FALSE(IsWindowVisible(main));
}

// Two starts within the same moment (a double click on a shortcut): one says the program is
// running and ends, the other stays.
TEST_F(MainWindowTest, TwoStartsAtTheSameMomentLeaveOneInstance) {
  Program one;
  Program other;
  const Program* second = nullptr;
  HWND box = nullptr;
  WaitUntil([&] {
    for (const Program* start : {&one, &other}) {
      if ((box = start->WaitForMessageBox(50ms))) second = start;
      if (box) return true;
    }
    return false;
  }, 20s);
  ASSERT_NE(box, nullptr) << "neither start saw the other";
  EXPECT_EQ(MessageBoxText(box), ProgramText(805));
  Answer(box, IDOK);
  EXPECT_TRUE(second->WaitForExit().has_value());
  const Program& first = second == &one ? other : one;
  EXPECT_TRUE(WaitUntilStarted(first));
  EXPECT_TRUE(first.Running());
}

TEST_F(MainWindowTest, ASecondStartSpeaksTheStoredLanguage) {
  registry::WriteNumber(L"Language", 0);
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program second;
  HWND box = second.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), L"Программа Tessellum уже запущена. ");
  Answer(box, IDOK);
  EXPECT_TRUE(second.WaitForExit().has_value());
}

TEST_F(MainWindowTest, ModeSwitchesApplyInOrderSoTheHighestWins) {
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  Program program(L"/mode3 /MODE1");
  ASSERT_TRUE(WaitUntilStarted(program));
  HWND main = program.MainWindow();
  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  ASSERT_TRUE(program.WaitForExit().has_value());
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(2));
}

TEST_F(MainWindowTest, SwitchingTheLanguageChangesTheTextsAtOnceAndKeepsTheSelections) {
  registry::WriteNumber(L"Language", 1);
  registry::WriteNumber(L"GraphFormatAutosave", 2);
  registry::WriteNumber(L"InscriptionCoordinates", 5);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Header(main), L"Tessellum - Settings");

  ChooseListItem(PageControl(main, IDC_LANGUAGE), 0);
  EXPECT_TRUE(WaitUntil([&] { return Header(main) == L"Tessellum - Настройки программы"; }));
  EXPECT_EQ(WindowText(PageControl(main, IDC_INTERFACE_GROUP)), L" Интерфейс ");
  EXPECT_EQ(SendMessageW(PageControl(main, IDC_AUTOSAVE_FORMAT), CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(SendMessageW(PageControl(main, IDC_WATERMARK_POSITION), CB_GETCURSEL, 0, 0), 5);

  ChooseListItem(PageControl(main, IDC_LANGUAGE), 1);
  EXPECT_TRUE(WaitUntil([&] { return Header(main) == L"Tessellum - Settings"; }));
  EXPECT_EQ(SendMessageW(PageControl(main, IDC_WATERMARK_POSITION), CB_GETCURSEL, 0, 0), 5);
}

// Each image button says what it does while the pointer rests on it, in the language chosen, and
// in the other one as soon as the language is switched.
TEST_F(MainWindowTest, TheImageButtonsSayWhatTheyDoInTheChosenLanguage) {
  registry::WriteNumber(L"Language", 1);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  // The text of the tooltip in view, once the pointer rests on the button.
  auto tipOver = [&](int button) {
    std::wstring shown;
    PointAt(main, GetDlgItem(main, IDC_HEADER_BAR));  // away first, so that the tip comes anew
    PointAt(main, GetDlgItem(main, button));
    WaitUntil([&] {
      for (HWND tip : program.Windows(L"tooltips_class32")) {
        if (IsWindowVisible(tip) && !(shown = WindowText(tip)).empty()) return true;
      }
      return false;
    });
    return shown;
  };
  EXPECT_EQ(tipOver(IDC_PREVIEW_PAGE_BUTTON), L"Preview of the shot (Ctrl+P)");
  EXPECT_EQ(tipOver(IDC_SETTINGS_PAGE_BUTTON), L"Settings (Ctrl+S)");
  EXPECT_EQ(tipOver(IDC_CLOSE_BUTTON), L"Close the window; the program stays in the notification area (Esc)");
  EXPECT_EQ(tipOver(IDC_QUIT_BUTTON), L"Quit the program (Ctrl+Q)");

  ChooseListItem(PageControl(main, IDC_LANGUAGE), 0);
  ASSERT_TRUE(WaitUntil([&] { return Header(main) == L"Tessellum - Настройки программы"; }));
  EXPECT_EQ(tipOver(IDC_QUIT_BUTTON), L"Выйти из программы (Ctrl+Q)");
  EXPECT_EQ(tipOver(IDC_CLOSE_BUTTON), L"Закрыть окно; программа останется в области уведомлений (Esc)");
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace e2e
