// Helpers that let an end-to-end scenario read like the user's story: start the program, look at
// its windows, press keys, answer its message boxes, read what it left in the registry and on disk.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// Polls `condition` while pumping this thread's messages; false when it never came true.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

// tessellum.exe, which the build puts beside the test program.
std::wstring ProgramPath();
// A file of the build beside the running test or benchmark program.
std::wstring PathBesideThisProgram(const std::wstring& name);

// The program's own text of a base id in the language the Windows locale asks for.
std::wstring ProgramText(int id);

class Program {
 public:
  explicit Program(const std::wstring& arguments = L"");
  // Started with its standard output and error going to `standardOutput` (a pipe's end, say).
  Program(const std::wstring& arguments, HANDLE standardOutput);
  ~Program();  // ends the process if the scenario left it running
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD Id() const { return info_.dwProcessId; }
  bool Running() const;
  // Waits for the process to end; its exit code, or nothing when it is still running.
  std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = 20s) const;

  // The program's top-level windows of a class (all classes when empty).
  std::vector<HWND> Windows(const wchar_t* className = nullptr) const;
  std::vector<HWND> VisibleWindows() const;
  // The first of its shown windows of a class (the editor, a pin), or null.
  HWND ShownWindow(const wchar_t* className) const;
  // The hidden main window, once the program has created it.
  HWND MainWindow(std::chrono::milliseconds timeout = 10s) const;
  // The main window, once the program has come far enough to answer its hotkeys.
  HWND ReadyMainWindow() const;

  // A message box of the program with the title "Tessellum", once it is shown.
  HWND WaitForMessageBox(std::chrono::milliseconds timeout = 10s) const;
  // A file dialog of the program (a dialog that is not a message box), once it is shown.
  HWND WaitForFileDialog() const;
  // The save dialog, as the user opens it: the preview page once it shows the shot, then its Save
  // button; null when the page or the dialog does not come.
  HWND OpenSaveDialogFromPreview() const;

 private:
  PROCESS_INFORMATION info_{};
};

// Types `path` into a file dialog's name box and confirms it.
void ChooseFile(HWND dialog, const std::wstring& path);

// The text of a message box (its static text control).
std::wstring MessageBoxText(HWND box);
// Clicks a message box button (IDYES, IDNO, IDOK...).
void Answer(HWND box, int button);

// Whether the shell holds the tray icon `id` of `owner` (modifying nothing about it).
bool TrayIconRegistered(HWND owner, UINT id);

// The end of the Windows session as the system announces it to the main window: the question,
// whose answer comes back, then the end itself or, with `ends` false, its cancellation.
LRESULT EndTheSession(HWND main, bool ends);

// Sends the tray icon's callback message as a shell of the record's fourth version would: the event
// (a mouse message, WM_CONTEXTMENU or a NIN_ code) and the icon's id in lParam, the anchor (here the
// pointer) in wParam.
void PostTrayEvent(HWND owner, UINT event);
// A right click on the icon as that shell reports it: press, release, then WM_CONTEXTMENU.
void PostTrayRightClick(HWND owner);

// The text of the notice the shell shows at a tray icon, read from the shell's own balloon (a
// tooltip of the shell's process), once one is shown; empty when none comes. (Wine's balloon does
// not give its title back.)
std::wstring WaitForTrayNotice(std::chrono::milliseconds timeout = 10s);
// Whether the shell shows a notice now.
bool TrayNoticeShown();

// The shell's windows that show a folder of this name, of any program and in any class: the title
// holds the folder's name, alone or in its path.
std::vector<HWND> FolderWindows(const std::wstring& name);

// The system's popup menu window, once one is shown.
HWND WaitForPopupMenu(std::chrono::milliseconds timeout = 10s);

// Presses and releases keys through SendInput, as the keyboard would.
// Types `text` as keyboard input of its UTF-16 units (KEYEVENTF_UNICODE), whatever the layout.
void TypeText(const std::wstring& text);
void PressKeys(const std::vector<WORD>& virtualKeys);
// Clicks a push button of a window by its control id.
void ClickButton(HWND window, int id);

// The memory the program's process has committed for itself, in MB (Wine reports it as the page
// file use); 0 when it cannot be read.
double CommittedMegabytes(const Program& program);

// The program's process priority class, or 0 when it cannot be read.
DWORD PriorityClassOf(const Program& program);

// Waits until some program holds the global hotkey: this test program can no longer register it.
bool WaitUntilHotkeyHeld(UINT modifiers, UINT key, std::chrono::milliseconds timeout = 15s);

// The main window, once the program has finished starting and shows it (a start with
// /open_settings, say); null when it never does.
HWND ShownMainWindow(const Program& program);

// Waits until the program has finished starting: its hotkeys are registered (with the defaults,
// Ctrl+Shift+PrintScreen is the last) and its start-up requests have had their turn.
bool WaitUntilStarted(const Program& program);

// Holds the modifiers down around the key, as a user would.
void PressCombination(const std::vector<WORD>& modifiers, WORD key);
// One key goes down (again, as the keyboard repeats it while held) or comes up.
void KeyDown(WORD key);
void KeyUp(WORD key);

// The mouse through SendInput: the pointer to a pixel of the desktop, on any monitor (true once it
// is there), and a button down or up where the pointer is. Each gives the program a moment to see it.
bool MoveMouse(int x, int y);
void MouseButton(DWORD flag);  // MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTDOWN...
// Presses the left button at `from`, drags through the middle to `to` and releases it there.
void DragMouse(POINT from, POINT to);

// HKEY_CURRENT_USER\Software\Tessellum.
namespace registry {
void DeleteSettings();
void WriteNumber(const wchar_t* name, DWORD value);
void WriteText(const wchar_t* name, const std::wstring& value);
std::optional<DWORD> ReadNumber(const wchar_t* name);
std::optional<std::wstring> ReadText(const wchar_t* name);
std::vector<std::wstring> ValueNames();
bool SettingsExist();

// The value "Tessellum" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run.
void WriteRunValue(const std::wstring& value);
std::optional<std::wstring> ReadRunValue();
void DeleteRunValue();

// Work mode 1, saving BMP files into `folder`: every hotkey shot leaves one file there.
void WriteBmpAutosave(const std::wstring& folder);
// Work mode 0 without a tray icon (Wine shows tray icons in a window of their own), the last save
// having been a BMP file in `folder`: the save dialog opens there with BMP chosen.
void WriteBmpManualSave(const std::wstring& folder);

// An enabled inscription of three leading blanks and a word at the top-left corner, on a red
// background: the shot's corner pixels are red where the inscription stands.
void WriteRedCornerInscription();
}  // namespace registry

// A fresh, empty directory under the temporary folder, removed with its files at the end.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::wstring& Path() const { return path_; }
  std::vector<std::wstring> Files() const;

 private:
  std::wstring path_;
};

// The files (not folders) of a folder.
std::vector<std::wstring> FilesIn(const std::wstring& folder);
// The root, with its closing backslash, of a drive of a few kilobytes that the test run maps for
// Wine (scripts/lib/tiny-disk, TESSELLUM_TINY_DRIVE); nothing when there is none.
std::optional<std::wstring> TinyDrive();
std::vector<std::uint8_t> ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes);

// Pixels as a scenario compares them: colours as RGB() gives them, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // How many pixels differ from what `expected` says of their position.
  int Mismatches(const std::function<COLORREF(int, int)>& expected) const;
};
// An image file as the system's own codecs read it; nothing when they cannot.
std::optional<Picture> ReadPicture(const std::wstring& path);
// The bytes of an image file, decoded by the same codecs.
std::optional<Picture> DecodePicture(const std::vector<std::uint8_t>& bytes);

// The pixels of a BMP file of 24 or 32 bits.
// Nothing when the bytes are not a whole BMP file of such a depth (one still being written).
std::optional<Picture> ReadBmp(const std::vector<std::uint8_t>& bytes);

// A window over the whole primary screen, painted with a pattern that differs from pixel to pixel,
// so that a shot of the screen can be compared exactly. Given an area, it covers only that, with
// the pattern the screen would show there.
class PatternWindow {
 public:
  PatternWindow();
  explicit PatternWindow(const RECT& area);
  // Shows a picture instead, at the top-left corner of the screen.
  explicit PatternWindow(const Picture& picture);
  ~PatternWindow();
  PatternWindow(const PatternWindow&) = delete;
  PatternWindow& operator=(const PatternWindow&) = delete;
  static COLORREF ColourAt(int x, int y);
  HWND Handle() const { return hwnd_; }

 private:
  void Show(const RECT& area, const std::function<COLORREF(int, int)>& colourAt);

  HWND hwnd_ = nullptr;
  HBITMAP pattern_ = nullptr;
};

// What the screen shows in an area.
Picture ScreenPicture(const RECT& area);
// The bitmap on the clipboard, of any depth; an empty picture when there is none.
Picture ClipboardPicture();
void ClearClipboard();
// The clipboard's data in `format` as a program reading it gets it; empty when there is none.
std::vector<std::uint8_t> ClipboardBytes(UINT format);

// The clipboard held open by this test program, as a clipboard manager or a remote-desktop tool
// holds it, until it lets go. Other programs can neither read nor change the clipboard meanwhile.
class HeldClipboard {
 public:
  HeldClipboard();
  ~HeldClipboard();
  HeldClipboard(const HeldClipboard&) = delete;
  HeldClipboard& operator=(const HeldClipboard&) = delete;
  bool Held() const { return held_; }
  void LetGo();

 private:
  HWND window_ = nullptr;
  bool held_ = false;
};

// A program for pictures of a kind: an extension tied to a program identifier whose open command
// starts the helper, among the classes the shell reads, removed again at the end. A fresh prefix
// ties no program to pictures.
class FileAssociation {
 public:
  FileAssociation(const wchar_t* extension, const std::wstring& command) : extension_(extension) {
    RegSetKeyValueW(HKEY_CLASSES_ROOT, extension_.c_str(), nullptr, REG_SZ, kProgramId,
                    static_cast<DWORD>((wcslen(kProgramId) + 1) * sizeof(wchar_t)));
    RegSetKeyValueW(HKEY_CLASSES_ROOT, (std::wstring(kProgramId) + L"\\shell\\open\\command").c_str(), nullptr,
                    REG_SZ, command.c_str(), static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
  }
  ~FileAssociation() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, extension_.c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgramId);
  }
  FileAssociation(const FileAssociation&) = delete;
  FileAssociation& operator=(const FileAssociation&) = delete;

 private:
  static constexpr wchar_t kProgramId[] = L"Tessellum.TestPicture";
  std::wstring extension_;
};

// Each scenario starts and ends without stored settings.
class CleanSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { registry::DeleteSettings(); }
  void TearDown() override { registry::DeleteSettings(); }
};

// The text of a window or control.
std::wstring WindowText(HWND window);

// Expects `window` to lie wholly inside the work area of its monitor, once it has settled.
void ExpectInsideWorkArea(HWND window);

// A control of the settings pages, found by its id anywhere below the main window. The program
// builds a page when its tab is first shown, and the others soon after while it idles: a control
// not there yet is waited for, a few seconds at most.
HWND PageControl(HWND main, int id);
// Picks a list item as the user does: the selection, then the notification to the list's page.
void ChooseListItem(HWND list, int index);
// Clicks along the settings tab strip with the mouse, as a user looking for a tab would, until
// `control` shows; false when no tab shows it.
bool OpenTabOf(HWND main, HWND control);
// Clicks a check box or radio button of a page as the user does: the check, then the notification.
void ClickPageButton(HWND main, int id);
// Clicks the middle of a control of the main window with the mouse, as the user does: its settings
// tab first, and its page scrolled by the scroll bar's arrows until the control is in view. False
// when it cannot be brought into view.
bool ClickControl(HWND main, HWND control);
// The same without the click: the pointer rests on the control's middle.
bool PointAt(HWND main, HWND control);
// Turns the mouse wheel where the pointer is, by whole notches (positive away from the user).
void TurnWheel(int notches);
// Types into a field of the main window as the user does: a click into it, its text deleted key by
// key, then `keys`. False when the field cannot be clicked.
bool ReplaceText(HWND main, HWND field, const std::vector<WORD>& keys);

}  // namespace e2e
