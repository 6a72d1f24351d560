// The global hotkeys, pressed on the keyboard.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using HotkeysTest = CleanSettingsTest;

TEST_F(HotkeysTest, PrintScreenInAutosaveModeSavesAShotAndKeepsRunning) {
  TempDirectory folder;
  registry::WriteBmpAutosave(folder.Path());
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() == 1; }));
  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() == 2; }));
  EXPECT_TRUE(program.Running());
}

// Holding PrintScreen: the keyboard repeats its key-down twenty times before the key comes up.
// One press, one shot; the next press takes the next.
TEST_F(HotkeysTest, AHeldPrintScreenTakesOneShot) {
  TempDirectory folder;
  registry::WriteBmpAutosave(folder.Path());
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  for (int repeat = 0; repeat < 20; ++repeat) {
    KeyDown(VK_SNAPSHOT);
    WaitUntil([] { return false; }, 30ms);  // the keyboard's repeat rate
  }
  KeyUp(VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() == 1; }));
  WaitUntil([] { return false; }, 1s);
  EXPECT_EQ(folder.Files().size(), 1u) << "the repeats took shots";

  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() == 2; }));
}

// Taps as a hand makes them, each key held for a tenth of a second, quicker than the shots: each
// waits its turn, and none is taken for a repeat of the one before.
TEST_F(HotkeysTest, QuickPressesOfPrintScreenEachTakeAShot) {
  TempDirectory folder;
  registry::WriteBmpAutosave(folder.Path());
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  for (int press = 0; press < 5; ++press) {
    KeyDown(VK_SNAPSHOT);
    WaitUntil([] { return false; }, 100ms);
    KeyUp(VK_SNAPSHOT);
    WaitUntil([] { return false; }, 50ms);
  }
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() == 5; }, 30s)) << folder.Files().size() << " shots";
}

TEST_F(HotkeysTest, ShiftPrintScreenOpensTheSettingsAndCtrlShiftPrintScreenNextMode) {
  registry::WriteNumber(L"WorkMode", 3);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  HWND main = program.MainWindow();

  PressCombination({VK_SHIFT}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));

  PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);  // 3 -> 0
  WaitUntil([] { return false; }, 300ms);
  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  ASSERT_TRUE(program.WaitForExit().has_value());
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(0));
}

TEST_F(HotkeysTest, ACombinationTakenByAnotherProgramIsReportedAndTheOthersWork) {
  // This test program holds Ctrl+PrintScreen, as another application might.
  ASSERT_TRUE(RegisterHotKey(nullptr, 0x7000, MOD_CONTROL, VK_SNAPSHOT));
  Program program;
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  std::wstring text = MessageBoxText(box);
  EXPECT_EQ(text, ProgramText(810) + L"Ctrl + PrintScreen" + ProgramText(811));
  Answer(box, IDOK);

  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  HWND tabs = GetDlgItem(main, IDC_SETTINGS_TABS);
  EXPECT_EQ(SendMessageW(tabs, 0x130B /* TCM_GETCURSEL */, 0, 0), 2);  // the Hotkeys page
  UnregisterHotKey(nullptr, 0x7000);

  // The hotkey of the settings still works: close the window, then open it by Shift+PrintScreen.
  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  PressCombination({VK_SHIFT}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
}

// PrintScreen held by another program at the start is reported once and marked beside its editor;
// once that program has let it go, closing the settings window takes it.
TEST_F(HotkeysTest, ACombinationAnotherProgramLetGoWorksOnceTheSettingsClose) {
  TempDirectory folder;
  registry::WriteBmpAutosave(folder.Path());
  ASSERT_TRUE(RegisterHotKey(nullptr, 0x7002, 0, VK_SNAPSHOT));  // as another application might
  Program program;
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(810) + L"PrintScreen" + ProgramText(811));
  Answer(box, IDOK);
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  HWND mark = PageControl(main, IDC_HOTKEY_FULL_SCREEN_STATE);
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return WindowText(mark) == ProgramText(885); })) << WindowText(mark);
  EXPECT_EQ(WindowText(PageControl(main, IDC_HOTKEY_ACTIVE_WINDOW_STATE)), L"") << "a registered hotkey";
  UnregisterHotKey(nullptr, 0x7002);

  ASSERT_TRUE(ClickControl(main, GetDlgItem(main, IDC_CLOSE_BUTTON)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  // Unmarked once it is registered. (Probing the hotkey from here could take it from the program.)
  EXPECT_TRUE(WaitUntil([&] { return WindowText(mark).empty(); })) << "still marked";
  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() == 1; }));
  EXPECT_EQ(program.WaitForMessageBox(1500ms), nullptr) << "the failure is told once";
  EXPECT_FALSE(IsWindowVisible(main));
}

// The combination is registered as the user pressed it: Ctrl with the keypad's 1, not with the 1
// of the main keys, which shares its name's reading.
TEST_F(HotkeysTest, ACombinationTypedInTheEditorWorksAsPressed) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(ClickControl(main, PageControl(main, IDC_HOTKEY_FULL_SCREEN_USER)));  // hotkey 1 user-defined
  HWND editor = PageControl(main, IDC_HOTKEY_FULL_SCREEN);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(editor) != FALSE; }));
  ASSERT_TRUE(ClickControl(main, editor));
  PressCombination({VK_CONTROL}, VK_NUMPAD1);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(editor, HKM_GETHOTKEY, 0, 0) != 0; }));
  ASSERT_TRUE(ClickControl(main, GetDlgItem(main, IDC_CLOSE_BUTTON)));  // the window closes
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));

  PressCombination({VK_CONTROL}, VK_NUMPAD1);  // a shot in the preview mode shows it
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
}

// Over a stored "Ctrl+1", Ctrl with the keypad's 1 reads as the same text, yet it is another key:
// the hotkey moves to the key pressed.
TEST_F(HotkeysTest, TheKeypadsOneTypedOverTheMainRowsOneTakesItsPlace) {
  registry::WriteNumber(L"HotKey1Mode", 1);
  registry::WriteText(L"UserHotKey1", L"Ctrl+1");
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntilHotkeyHeld(MOD_CONTROL, '1'));
  HWND editor = PageControl(main, IDC_HOTKEY_FULL_SCREEN);
  ASSERT_TRUE(ClickControl(main, editor));
  PressCombination({VK_CONTROL}, VK_NUMPAD1);
  ASSERT_TRUE(WaitUntil([&] { return LOBYTE(SendMessageW(editor, HKM_GETHOTKEY, 0, 0)) == VK_NUMPAD1; }));
  ASSERT_TRUE(WaitUntilHotkeyHeld(MOD_CONTROL, VK_NUMPAD1));
  ASSERT_TRUE(ClickControl(main, GetDlgItem(main, IDC_CLOSE_BUTTON)));  // the window closes
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  // The main row's 1 is free again.
  EXPECT_TRUE(RegisterHotKey(nullptr, 0x7001, MOD_CONTROL, '1'));
  UnregisterHotKey(nullptr, 0x7001);

  PressCombination({VK_CONTROL}, VK_NUMPAD1);  // a shot in the preview mode shows it
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
}

// A user-defined choice stored without its combination registers nothing and reports nothing.
TEST_F(HotkeysTest, AUserDefinedHotkeyWithoutACombinationIsQuiet) {
  registry::WriteNumber(L"HotKey2Mode", 1);
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  EXPECT_EQ(program.WaitForMessageBox(1500ms), nullptr);
  EXPECT_FALSE(IsWindowVisible(program.MainWindow()));
}

}  // namespace
}  // namespace e2e
