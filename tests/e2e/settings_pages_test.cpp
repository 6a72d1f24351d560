// The settings pages as the user works them: the hotkey choices and editors, the tray option's
// lock, the window position, the field filters and the export and import of the settings.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

class SettingsPagesTest : public CleanSettingsTest {
 protected:
  // The program with its settings page shown, its hotkeys registered.
  HWND OpenSettings(Program& program) {
    HWND main = ShownMainWindow(program);
    EXPECT_NE(main, nullptr);
    return main;
  }

  static bool Checked(HWND main, int id) {
    return SendMessageW(PageControl(main, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  // Whether some program holds the combination: this test program cannot register it.
  static bool Held(UINT modifiers, UINT key) {
    if (!RegisterHotKey(nullptr, 0x7FF1, modifiers, key)) return true;
    UnregisterHotKey(nullptr, 0x7FF1);
    return false;
  }
};

TEST_F(SettingsPagesTest, DisablingTheSettingsHotkeyForcesTheTrayOptionOnUntilDefaultIsChosen) {
  registry::WriteNumber(L"TrayIconEnabled", 0);
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  HWND trayOption = PageControl(main, IDC_TRAY_ICON);
  ASSERT_FALSE(Checked(main, IDC_TRAY_ICON));

  ClickPageButton(main, IDC_HOTKEY_SETTINGS_OFF);  // hotkey 4: Disabled
  EXPECT_TRUE(WaitUntil([&] { return !Held(MOD_SHIFT, VK_SNAPSHOT); }));
  EXPECT_TRUE(Checked(main, IDC_TRAY_ICON));
  EXPECT_FALSE(IsWindowEnabled(trayOption));
  EXPECT_TRUE(TrayIconRegistered(main, TRAY_ICON_ID));
  EXPECT_TRUE(Held(MOD_CONTROL | MOD_SHIFT, VK_SNAPSHOT));  // the others stay

  ClickPageButton(main, IDC_HOTKEY_SETTINGS_DEFAULT);  // Default again
  EXPECT_TRUE(WaitUntilHotkeyHeld(MOD_SHIFT, VK_SNAPSHOT));
  EXPECT_TRUE(IsWindowEnabled(trayOption));
}

// The sixth hotkey, off at first, is taken as soon as its Default is chosen on the page, and let go
// when it is Disabled again, as the five are.
TEST_F(SettingsPagesTest, ThePinAnAreaHotkeyIsTakenWhenItsDefaultIsChosen) {
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  ASSERT_FALSE(Held(MOD_CONTROL | MOD_ALT, VK_SNAPSHOT));
  ClickPageButton(main, IDC_HOTKEY_PIN_AREA_DEFAULT);
  EXPECT_TRUE(WaitUntilHotkeyHeld(MOD_CONTROL | MOD_ALT, VK_SNAPSHOT));
  ClickPageButton(main, IDC_HOTKEY_PIN_AREA_OFF);
  EXPECT_TRUE(WaitUntil([&] { return !Held(MOD_CONTROL | MOD_ALT, VK_SNAPSHOT); }));
}

TEST_F(SettingsPagesTest, ADisabledSettingsHotkeyLocksTheTrayOptionFromTheStart) {
  registry::WriteNumber(L"TrayIconEnabled", 0);
  registry::WriteNumber(L"HotKey4Mode", 2);
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  EXPECT_TRUE(Checked(main, IDC_TRAY_ICON));
  EXPECT_FALSE(IsWindowEnabled(PageControl(main, IDC_TRAY_ICON)));
  EXPECT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  EXPECT_FALSE(Held(MOD_SHIFT, VK_SNAPSHOT));
}

TEST_F(SettingsPagesTest, ACombinationTypedIntoAnEditorIsRegisteredAtOnceAndStored) {
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  HWND editor = PageControl(main, IDC_HOTKEY_FULL_SCREEN);
  ASSERT_FALSE(IsWindowEnabled(editor));

  // User-defined with an empty editor keeps PrintScreen until a combination is typed.
  ClickPageButton(main, IDC_HOTKEY_FULL_SCREEN_USER);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(editor) != FALSE; }));
  EXPECT_TRUE(Held(0, VK_SNAPSHOT));

  SendMessageW(editor, HKM_SETHOTKEY, MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_ALT), 0);
  SendMessageW(GetParent(editor), WM_COMMAND, MAKEWPARAM(IDC_HOTKEY_FULL_SCREEN, EN_CHANGE),
      reinterpret_cast<LPARAM>(editor));
  EXPECT_TRUE(WaitUntilHotkeyHeld(MOD_CONTROL | MOD_ALT, 'K'));
  EXPECT_FALSE(Held(0, VK_SNAPSHOT));

  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  ASSERT_TRUE(program.WaitForExit().has_value());
  EXPECT_EQ(registry::ReadNumber(L"HotKey1Mode"), std::optional<DWORD>(1));
  EXPECT_EQ(registry::ReadText(L"UserHotKey1"), std::optional<std::wstring>(L"Ctrl+Alt+K"));
}

TEST_F(SettingsPagesTest, AUserDefinedChoiceLeftEmptyBecomesDisabledWhenTheWindowCloses) {
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  ClickPageButton(main, IDC_HOTKEY_ACTIVE_WINDOW_USER);  // hotkey 2: User-defined, nothing typed
  EXPECT_TRUE(Held(MOD_ALT, VK_SNAPSHOT));

  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  EXPECT_TRUE(WaitUntil([&] { return Checked(main, IDC_HOTKEY_ACTIVE_WINDOW_OFF); }));
  EXPECT_FALSE(IsWindowEnabled(PageControl(main, IDC_HOTKEY_ACTIVE_WINDOW)));
  EXPECT_TRUE(WaitUntil([&] { return !Held(MOD_ALT, VK_SNAPSHOT); }));
}

TEST_F(SettingsPagesTest, TheStoredPositionIsRestoredOnlyWhenAskedFor) {
  registry::WriteNumber(L"Coordinates", 1);
  registry::WriteNumber(L"Left", 40);
  registry::WriteNumber(L"Top", 30);
  {
    Program program(L"/open_settings");
    HWND main = OpenSettings(program);
    RECT frame;
    GetWindowRect(main, &frame);
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);
  }
  registry::WriteNumber(L"Coordinates", 0);
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  RECT frame;
  GetWindowRect(main, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  EXPECT_EQ(frame.left, GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2);
  EXPECT_EQ(frame.top, GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2);
}

TEST_F(SettingsPagesTest, TheDirectoryAndNameFieldsRefuseTypedCharactersThatCannotBeInAPath) {
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  struct Case {
    int field;
    const wchar_t* typed;
    const wchar_t* kept;
  };
  const Case cases[] = {
      {IDC_AUTOSAVE_FOLDER, L"C:\\a*b?c|d<e>f\"g/h", L"C:\\abcdefgh"},
      {IDC_SERIES_FOLDER, L"D:\\x*", L"D:\\x"},
      {IDC_AUTOSAVE_NAME_TEXT, L"shot:\\1*", L"shot1"},
      {IDC_SERIES_NAME_TEXT, L"s/e?r", L"ser"},
  };
  for (const Case& c : cases) {
    HWND edit = PageControl(main, c.field);
    SetWindowTextW(edit, L"");
    for (const wchar_t* typed = c.typed; *typed; ++typed) SendMessageW(edit, WM_CHAR, *typed, 0);
    EXPECT_EQ(WindowText(edit), c.kept) << c.field;
  }
}

TEST_F(SettingsPagesTest, PriorityControlsFollowTheirCheckBox) {
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  ASSERT_FALSE(IsWindowEnabled(PageControl(main, IDC_PRIORITY_CLASS)));
  ClickPageButton(main, IDC_PRIORITY_ENABLED);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(PageControl(main, IDC_PRIORITY_CLASS)) != FALSE; }));
  EXPECT_TRUE(IsWindowEnabled(PageControl(main, IDC_PRIORITY_AUTOMATIC)));
  ClickPageButton(main, IDC_PRIORITY_ENABLED);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(PageControl(main, IDC_PRIORITY_FIXED)); }));
}

// The text of the exported file, which is UTF-16 with its byte-order mark; ASCII is enough here.
std::string FileText(const std::wstring& path) {
  std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  std::string text;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) text += static_cast<char>(bytes[i]);
  return text;
}

TEST_F(SettingsPagesTest, ExportedSettingsComeBackByImport) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 2);
  // The window at the right edge of the screen: the dialogs, centred on it, meet that edge.
  registry::WriteNumber(L"Coordinates", 1);
  registry::WriteNumber(L"Left", static_cast<DWORD>(GetSystemMetrics(SM_CXSCREEN) - 500));
  registry::WriteNumber(L"Top", 100);
  Program program(L"/open_settings");
  HWND main = OpenSettings(program);

  ClickPageButton(main, IDC_EXPORT_SETTINGS);  // Export
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ExpectInsideWorkArea(dialog);
  const std::wstring path = folder.Path() + L"\\mine.INI";
  ChooseFile(dialog, path);
  const std::wstring written = folder.Path() + L"\\mine.ini";
  // The file appears whole once it is written; both parts are looked for in one reading of it.
  EXPECT_TRUE(WaitUntil([&] {
    const std::string text = FileText(written);
    return text.find("[Tessellum Settings]") != std::string::npos &&
           text.find("WorkMode=2") != std::string::npos;
  }));

  ClickPageButton(main, IDC_WORK_MODE_CLIPBOARD);
  ASSERT_TRUE(Checked(main, IDC_WORK_MODE_CLIPBOARD));
  ClickPageButton(main, IDC_IMPORT_SETTINGS);  // Import
  dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ExpectInsideWorkArea(dialog);
  ChooseFile(dialog, written);
  EXPECT_TRUE(WaitUntil([&] { return Checked(main, IDC_WORK_MODE_SERIES); }));
  EXPECT_FALSE(Checked(main, IDC_WORK_MODE_CLIPBOARD));
}

// Fills what is left of a drive with one file.
void FillDrive(const std::wstring& root) {
  HANDLE file = CreateFileW((root + L"filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const std::vector<char> block(4096, 'f');
  for (DWORD size = 4096; size >= 1; size /= 2) {
    DWORD written = 0;
    while (WriteFile(file, block.data(), size, &written, nullptr) && written == size) {
    }
  }
  CloseHandle(file);
}

// The export dialog's own question whether to replace the file chosen, answered Yes.
void ConfirmReplacing(const Program& program, HWND dialog) {
  HWND question = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND window : program.Windows(L"#32770")) {
      if (window != dialog && IsWindowVisible(window) && GetDlgItem(window, 0xFFFF)) question = window;
    }
    return question != nullptr;
  }));
  Answer(question, IDYES);
}

// On a full disk an export over the settings file of before cannot be written: that file stays as
// it was, byte for byte, and the user is told.
TEST_F(SettingsPagesTest, AnExportOverAFileOnAFullDiskLeavesItAsItWas) {
  auto drive = TinyDrive();
  if (!drive) GTEST_SKIP() << "no tiny drive: mounting one needs root (see scripts/lib/tiny-disk)";
  for (const auto& name : FilesIn(*drive)) DeleteFileW((*drive + name).c_str());
  // UTF-8 without a byte-order mark, as an editor saves it: the kind of file the export converts.
  std::string text = "[Tessellum Settings]\r\nWorkMode=1\r\nNameAutosave=\xD0\xA1\xD0\xBD\xD0\xB8\xD0\xBC\xD0\xBE\xD0\xBA-\r\n[Notes]\r\n";
  for (int line = 0; text.size() < 2228; ++line) text += "Note" + std::to_string(line) + "=" + std::string(40, 'n') + "\r\n";
  text.resize(2226);
  text += "\r\n";
  const std::vector<std::uint8_t> old(text.begin(), text.end());
  const std::wstring path = *drive + L"tesselum.ini";
  WriteFileBytes(path, old);
  ASSERT_EQ(ReadFileBytes(path), old);
  FillDrive(*drive);

  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  ClickPageButton(main, IDC_EXPORT_SETTINGS);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, path);
  ConfirmReplacing(program, dialog);
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(840) + path + ProgramText(841));
  Answer(box, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));

  EXPECT_EQ(ReadFileBytes(path), old);
  std::vector<std::wstring> left = FilesIn(*drive);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::wstring>{L"filler", L"tesselum.ini"})) << "no temporary file left";
  for (const auto& name : FilesIn(*drive)) DeleteFileW((*drive + name).c_str());
}

// A valid settings file that another program holds open is not called a file of wrong contents:
// the user is told that it cannot be read, by name, and nothing changes.
TEST_F(SettingsPagesTest, ImportingAFileHeldByAnotherProgramSaysItCannotBeRead) {
  TempDirectory folder;
  const std::wstring path = folder.Path() + L"\\held.ini";
  const std::string text = "[Tessellum Settings]\r\nAppVersion=300\r\nWorkMode=2\r\n";
  WriteFileBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  HANDLE held = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  Program program(L"/open_settings");
  HWND main = OpenSettings(program);
  ASSERT_TRUE(Checked(main, IDC_WORK_MODE_MANUAL));
  ClickPageButton(main, IDC_IMPORT_SETTINGS);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, path);
  HWND box = program.WaitForMessageBox();
  CloseHandle(held);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(895) + path + ProgramText(896));
  Answer(box, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  EXPECT_TRUE(Checked(main, IDC_WORK_MODE_MANUAL));
  EXPECT_FALSE(Checked(main, IDC_WORK_MODE_SERIES));
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

using MainWindowLifeTest = CleanSettingsTest;

TEST_F(MainWindowLifeTest, StayOnTopOnAndOffKeepsTheTrayIconAndTheHotkeys) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  for (bool onTop : {true, false}) {
    SCOPED_TRACE(onTop ? "on" : "off");
    ClickPageButton(main, IDC_STAY_ON_TOP);
    EXPECT_TRUE(WaitUntil([&] { return ((GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) == onTop; }));
    EXPECT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
    EXPECT_TRUE(WaitUntilHotkeyHeld(0, VK_SNAPSHOT));
    EXPECT_TRUE(WaitUntilHotkeyHeld(MOD_CONTROL | MOD_SHIFT, VK_SNAPSHOT));
  }
}

TEST_F(MainWindowLifeTest, QuitAnsweredNoLeavesEverythingRunning) {
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  HWND main = program.MainWindow();
  PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
  HWND question = program.WaitForMessageBox();
  ASSERT_NE(question, nullptr);
  Answer(question, IDNO);
  WaitUntil([&] { return !IsWindow(question); });
  WaitUntil([] { return false; }, 300ms);
  EXPECT_TRUE(program.Running());
  EXPECT_TRUE(TrayIconRegistered(main, TRAY_ICON_ID));
  EXPECT_TRUE(WaitUntilHotkeyHeld(0, VK_SNAPSHOT));
  EXPECT_FALSE(registry::SettingsExist());  // nothing written
}

// Closing hides the window and writes the settings the settings page may have changed; a second
// close with nothing changed writes nothing again. The window comes back centred.
TEST_F(MainWindowLifeTest, ClosingWritesChangesOnceAndTheWindowComesBackCentred) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  SetWindowPos(main, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  // Every value but the six empty hotkeys, once the save has finished.
  ASSERT_TRUE(WaitUntil([] { return registry::ValueNames().size() == 88; }));
  EXPECT_EQ(registry::ReadNumber(L"Left"), std::optional<DWORD>(5));  // the position before centring
  registry::DeleteSettings();
  PostMessageW(main, WM_CLOSE, 0, 0);  // hidden already, nothing changed
  WaitUntil([] { return false; }, 500ms);
  EXPECT_FALSE(registry::SettingsExist());

  RECT frame;
  GetWindowRect(main, &frame);
  EXPECT_EQ(frame.left, GetSystemMetrics(SM_CXSCREEN) / 2 - (frame.right - frame.left) / 2);
  EXPECT_EQ(frame.top, GetSystemMetrics(SM_CYSCREEN) / 2 - (frame.bottom - frame.top) / 2);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

using HotkeyEditorFocusTest = SettingsPagesTest;

// A combination pressed while a hotkey editor has the focus is being typed, not used: with the
// focus in an editor the next-mode hotkey changes nothing; elsewhere it does.
TEST_F(HotkeyEditorFocusTest, HotkeysAreIgnoredWhileAnEditorHasTheFocus) {
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteNumber(L"HotKey1Mode", 1);  // the editor of hotkey 1 can take the focus
  registry::WriteText(L"UserHotKey1", L"Ctrl+Alt+K");
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND editor = PageControl(main, IDC_HOTKEY_FULL_SCREEN);
  ASSERT_TRUE(OpenTabOf(main, editor));

  RECT box;
  GetWindowRect(editor, &box);
  ASSERT_TRUE(MoveMouse((box.left + box.right) / 2, (box.top + box.bottom) / 2));
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
  GUITHREADINFO gui{sizeof gui};
  ASSERT_TRUE(WaitUntil([&] { return GetGUIThreadInfo(0, &gui) && gui.hwndFocus == editor; }, 3s));

  PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);
  WaitUntil([] { return false; }, 500ms);
  EXPECT_TRUE(Checked(main, IDC_WORK_MODE_AUTOSAVE)) << "the mode moved on";

  ClickPageButton(main, IDC_HOTKEY_FULL_SCREEN_DEFAULT);  // the focus leaves the editor for a choice button
  ASSERT_TRUE(WaitUntil([&] { return GetGUIThreadInfo(0, &gui) && gui.hwndFocus != editor; }, 3s));
  PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return Checked(main, IDC_WORK_MODE_SERIES); }));
}

}  // namespace
}  // namespace e2e
