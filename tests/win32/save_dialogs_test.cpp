// The manual save's windows for real: the picture save dialog, and the save flow driving it with
// the real message boxes when the chosen file is read-only.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <functional>

#include "capture/picture_fit.h"
#include "lang/win32/resource_strings.h"
#include "modal_script.h"
#include "output/save_flow.h"
#include "output/shot_write.h"
#include "app/win32/message_boxes.h"
#include "output/win32/picture_save_dialog.h"
#include "output/win32/windows_clock.h"
#include "output/win32/windows_files.h"
#include "ui/text.h"

namespace tessellum {
namespace {

using testing::ModalScript;

// A fresh folder under the temporary folder, emptied and removed at the end.
class Folder {
 public:
  // GetTempPathW ends its result with a backslash, so the folder's name is appended directly. The
  // process id keeps parallel runs apart, but two Folder objects in one process share the same
  // path, so only one may live at a time.
  Folder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = ui::Narrow(temp) + "tessellum-dialog-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryW(ui::Widen(path_).c_str(), nullptr);
  }
  // RemoveDirectoryW removes only an empty folder, so the files go first. The search also returns
  // "." and "..", on which DeleteFileW fails; that result is ignored. Subfolders are not descended
  // into.
  ~Folder() {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(ui::Widen(path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring file = ui::Widen(path_ + "\\") + found.cFileName;
        // DeleteFileW refuses a read-only file, such as Put can leave, so the attribute is cleared
        // first.
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(ui::Widen(path_).c_str());
  }
  std::string Path(const std::string& name) const { return path_ + "\\" + name; }
  // Replaces a file of the same name. The read-only attribute is set only after the text is
  // written and the handle closed.
  void Put(const std::string& name, const std::string& text, bool readOnly = false) const {
    HANDLE file = CreateFileW(ui::Widen(Path(name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    if (readOnly) SetFileAttributesW(ui::Widen(Path(name)).c_str(), FILE_ATTRIBUTE_READONLY);
  }
  // Returns at most the first 64 bytes, enough for the short texts the tests put there. The length
  // comes from the byte count read, not from a terminator.
  std::string Read(const std::string& name) const {
    HANDLE file = CreateFileW(ui::Widen(Path(name)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    char text[64] = {};
    DWORD read = 0;
    ReadFile(file, text, sizeof text, &read, nullptr);
    CloseHandle(file);
    return std::string(text, read);
  }
  // Counts files only, so "." and ".." do not add to the number; a failed search counts as zero.
  int Count() const {
    int count = 0;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(ui::Widen(path_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++count;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
  }

 private:
  std::string path_;
};

// Reads the entries of the dialog's file type list, which the common dialog's template numbers
// cmb1. CB_GETLBTEXT is not told the buffer's size, so an entry has to fit in 127 characters and
// its terminator.
std::vector<std::string> FilterTexts(HWND dialog) {
  HWND types = GetDlgItem(dialog, cmb1);
  std::vector<std::string> texts;
  const auto count = SendMessageW(types, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[128] = {};
    SendMessageW(types, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    texts.push_back(ui::Narrow(text));
  }
  return texts;
}

TEST(PictureSaveDialog, OffersTheFourFormatsAndReturnsTheNameAndFilterChosen) {
  Folder folder;
  ui::Window owner;
  Image shot = Image::Allocate(8, 8, 32);
  WindowsPictureSaveDialog dialog(owner);
  std::vector<std::string> filters;
  LRESULT selected = -1;
  // The script has to exist before Run, which blocks in the dialog's own message loop until a step
  // closes it. The step therefore gathers what it sees into locals, and the checks follow
  // afterwards.
  ModalScript script({[&](HWND d) {
    filters = FilterTexts(d);
    selected = SendMessageW(GetDlgItem(d, cmb1), CB_GETCURSEL, 0, 0);
    // The extension belongs to none of the four filters: the name must come back unchanged, and
    // the filter must stay at 3.
    testing::SaveAs(d, folder.Path("shot.gif"));
  }});
  auto choice = dialog.Run(folder.Path("NoName"), 3, shot);

  EXPECT_EQ(script.Seen(), std::vector<std::string>{"dialog NoName"});
  EXPECT_EQ(filters, (std::vector<std::string>{"Windows Bitmap (*.bmp)", "JPEG Image File (*.jpg)",
                                               "PNG Image File (*.png)", "TIFF Image File (*.tif)"}));
  // The list box counts from 0 and the dialog's filter index from 1, so filter 3 is entry 2.
  EXPECT_EQ(selected, 2) << "the third filter, PNG";
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->fileName, folder.Path("shot.gif"));
  EXPECT_EQ(choice->filterIndex, 3);
}

TEST(PictureSaveDialog, AnExistingFileIsReturnedWithoutAQuestionAndCancelGivesNothing) {
  Folder folder;
  folder.Put("old.bmp", "old");
  ui::Window owner;
  Image shot = Image::Allocate(8, 8, 32);
  WindowsPictureSaveDialog dialog(owner);
  {
    // The inner block ends this script before the next one is made for the second run of the same
    // dialog.
    ModalScript script({[&](HWND d) { testing::SaveAs(d, folder.Path("old.bmp")); }});
    auto choice = dialog.Run(folder.Path("NoName"), 1, shot);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->fileName, folder.Path("old.bmp"));
    // An overwrite question from the dialog itself would be a second window in this list.
    EXPECT_EQ(script.Seen().size(), 1u) << "the flow asks, not the dialog";
  }
  ModalScript script({[&](HWND d) { testing::Press(d, IDCANCEL); }});
  EXPECT_FALSE(dialog.Run(folder.Path("NoName"), 1, shot).has_value());
}

// A name typed at once, by the keyboard, replaces the offered one and leaves the format alone.
TEST(PictureSaveDialog, ANameTypedAtOnceGoesIntoTheNameField) {
  Folder folder;
  ui::Window owner;
  Image shot = Image::Allocate(8, 8, 32);
  WindowsPictureSaveDialog dialog(owner);
  ModalScript script({[&](HWND d) {
    // SendInput delivers keys to whatever has the keyboard focus, so the dialog has to be in front
    // first.
    SetForegroundWindow(d);
    std::vector<INPUT> keys;
    // The virtual key codes of letters equal their capital ASCII codes; with no Shift pressed they
    // type "typed" in small letters. Return then presses the default button.
    for (WORD key : {WORD{'T'}, WORD{'Y'}, WORD{'P'}, WORD{'E'}, WORD{'D'}, WORD{VK_RETURN}}) {
      INPUT down{};
      down.type = INPUT_KEYBOARD;
      down.ki.wVk = key;
      INPUT up = down;
      up.ki.dwFlags = KEYEVENTF_KEYUP;
      keys.push_back(down);
      keys.push_back(up);
    }
    // Six keys make twelve events, a press and a release each. Sent in one call, they are not
    // mixed with other input.
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
  }});
  auto choice = dialog.Run(folder.Path("NoName"), 3, shot);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->filterIndex, 3) << "the format last used";
  // The backslash matters: had the keys been added to the offered name, the result would end in
  // "NoNametyped" and fail here.
  EXPECT_TRUE(choice->fileName.ends_with("\\typed")) << choice->fileName;
}

// Finds the pane by its control id among all the dialog's descendants, or returns null. The
// callback must be a plain function pointer, so the lambda captures nothing and the result travels
// through the LPARAM.
HWND PreviewPane(HWND dialog) {
  HWND found = nullptr;
  EnumChildWindows(
      dialog,
      [](HWND window, LPARAM out) {
        if (GetDlgCtrlID(window) != kSavePreviewControlId) return TRUE;
        *reinterpret_cast<HWND*>(out) = window;
        // FALSE ends the enumeration at the first match.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Screen coordinates let rectangles of different windows be compared directly.
RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// A shot four times as wide as high: its left half red, its right half blue.
Image RedAndBlueShot() {
  // Only the blue and red bytes are written. Green keeps what Allocate left there, and the exact
  // colour checks below count on its being zero.
  Image shot = Image::Allocate(1600, 400, 32);
  for (int y = 0; y < shot.Height(); ++y) {
    std::uint8_t* row = shot.Row(y);
    for (int x = 0; x < shot.Width(); ++x) {
      row[4 * x] = x < 800 ? 0 : 255;  // blue, green, red
      row[4 * x + 2] = x < 800 ? 255 : 0;
    }
  }
  return shot;
}

// What the pane shows, read back from the screen: the colour in the middle of each half of the
// fitted picture, and above and below it where the pane is empty.
struct PaneLook {
  // The defaults are what a dialog without a pane yields: an empty rectangle, which the size
  // checks reject.
  RECT pane{};
  RECT nameField{};
  Rect picture{};
  COLORREF left = 0, right = 0, above = 0, below = 0;
};

// Works in the pane's client coordinates, which is also where the device context from GetDC has
// its origin. The dialog has to be open, so this is called from a script step.
PaneLook LookAtPane(HWND dialog) {
  PaneLook look;
  HWND pane = PreviewPane(dialog);
  if (!pane) return look;
  look.pane = ScreenRect(pane);
  look.nameField = ScreenRect(GetDlgItem(dialog, cmb13));
  RECT client;
  GetClientRect(pane, &client);
  // The size has to match RedAndBlueShot, as the sampling points are worked out from this
  // rectangle.
  look.picture = FitPicture(1600, 400, client.right, client.bottom);
  // Paints the pane before returning. Otherwise the paint message would wait in the queue and
  // GetPixel could read an old picture.
  RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(pane);
  const Rect& p = look.picture;
  const int middle = (p.top + p.bottom) / 2;
  // Samples at a quarter and three quarters of the width, away from the colour border and the
  // edges: a picture from 10 to 410 is read at 110 and 310.
  look.left = GetPixel(dc, p.left + (p.right - p.left) / 4, middle);
  look.right = GetPixel(dc, p.left + 3 * (p.right - p.left) / 4, middle);
  // Halfway between the pane's top edge and the picture's; the next line does the same at the
  // bottom.
  look.above = GetPixel(dc, client.right / 2, p.top / 2);
  look.below = GetPixel(dc, client.right / 2, (p.bottom + client.bottom) / 2);
  ReleaseDC(pane, dc);
  return look;
}

TEST(PictureSaveDialog, ShowsTheShotScaledToFitBesideTheSystemsControls) {
  Folder folder;
  ui::Window owner;
  Image shot = RedAndBlueShot();
  WindowsPictureSaveDialog dialog(owner);
  PaneLook opened, widened;
  ModalScript script({[&](HWND d) {
    opened = LookAtPane(d);
    // Wider and higher by the user's hand: the pane keeps to the right edge and grows downwards.
    RECT bounds = ScreenRect(d);
    // SWP_NOMOVE ignores the two zeros and holds the top left corner, so all the growth is at the
    // right and the bottom. That is why the pane's edges must move by exactly 200 and 100.
    SetWindowPos(d, nullptr, 0, 0, bounds.right - bounds.left + 200, bounds.bottom - bounds.top + 100,
                 SWP_NOMOVE | SWP_NOZORDER);
    widened = LookAtPane(d);
    testing::Press(d, IDCANCEL);
  }});
  EXPECT_FALSE(dialog.Run(folder.Path("NoName"), 1, shot).has_value());

  for (const PaneLook& look : {opened, widened}) {
    ASSERT_GT(look.pane.right - look.pane.left, 100) << "a pane of a useful size";
    ASSERT_GT(look.pane.bottom - look.pane.top, 100);
    EXPECT_GE(look.pane.left, look.nameField.right) << "right of the file name, not over it";
    // The shot is a quarter as high as it is wide, so at full width it leaves empty strips.
    // Without this strip the `above` sample would fall on the picture or its edge.
    ASSERT_GT(look.picture.top, 2) << "a pane higher than a quarter of its width leaves room above";
    EXPECT_EQ(look.left, RGB(255, 0, 0));
    EXPECT_EQ(look.right, RGB(0, 0, 255));
    EXPECT_EQ(look.above, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(look.below, GetSysColor(COLOR_BTNFACE));
  }
  EXPECT_EQ(widened.pane.right - opened.pane.right, 200);
  EXPECT_EQ(widened.pane.bottom - opened.pane.bottom, 100);
}

// The dialog is kept inside its monitor, which at a high DPI makes it narrower than the system
// laid it out: the pane still lies inside it, beside the file name, when it opens, when the user
// makes it larger and when smaller again. Where the system's controls leave no useful room (192 DPI
// on the 1280-pixel test screen) no pane is shown rather than a sliver. The layout runs at 120, 144
// and 192 DPI take this test too.
TEST(PictureSaveDialog, ThePaneLiesInsideTheDialogAtAnyDpi) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  Folder folder;
  ui::Window owner;
  Image shot = RedAndBlueShot();
  WindowsPictureSaveDialog dialog(owner);
  // An ASSERT inside a lambda returns only from the lambda, so after a failure the script still
  // goes on to press Cancel and Run can return.
  auto expectInside = [&](HWND d, const char* when) {
    HWND pane = PreviewPane(d);
    ASSERT_NE(pane, nullptr);
    // The pane window must exist even when no room is left for it; it is then merely hidden, which
    // is accepted only above 144 DPI.
    if (!IsWindowVisible(pane)) {
      EXPECT_GT(dpi, 144) << when << ": up to 144 DPI the pane fits beside the system's controls";
      return;
    }
    RECT client;
    GetClientRect(d, &client);
    // Treats the rectangle as two points and moves both from client to screen coordinates, to
    // match ScreenRect.
    MapWindowPoints(d, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT p = ScreenRect(pane);
    const RECT name = ScreenRect(GetDlgItem(d, cmb13));
    EXPECT_TRUE(p.left >= client.left && p.top >= client.top && p.right <= client.right && p.bottom <= client.bottom)
        << when << ": pane " << p.left << "-" << p.right << " x " << p.top << "-" << p.bottom << ", dialog "
        << client.left << "-" << client.right << " x " << client.top << "-" << client.bottom;
    EXPECT_GE(p.left, name.right) << when;
    EXPECT_GT(p.right - p.left, 80) << when;
    EXPECT_GT(p.bottom - p.top, 80) << when;
  };
  ModalScript script({[&](HWND d) {
    expectInside(d, "opened");
    const RECT bounds = ScreenRect(d);
    SetWindowPos(d, nullptr, 0, 0, bounds.right - bounds.left + 150, bounds.bottom - bounds.top + 50,
                 SWP_NOMOVE | SWP_NOZORDER);
    expectInside(d, "made larger");
    // Uses the bounds taken before the enlargement, so the dialog returns to its opening size.
    SetWindowPos(d, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top, SWP_NOMOVE | SWP_NOZORDER);
    expectInside(d, "made smaller again");
    testing::Press(d, IDCANCEL);
  }});
  EXPECT_FALSE(dialog.Run(folder.Path("NoName"), 1, shot).has_value());
}

// The rest of the program, as far as a manual save needs it: nothing happens there, and a shot
// handed to the writer is written at once, its result going to `written`.
struct QuietProgram : MainWindowView, SeriesState, ProgramRun, AwaitedSave, ShootingPriority, ShotSound, AfterSaveAction, ShotQueue {
  // Keeps only a reference, so the file system has to outlive this object.
  explicit QuietProgram(FileSystem& files) : files(files) {}
  FileSystem& files;
  // Must be set before the first Hand, since calling an empty std::function throws.
  std::function<void(const WriteResult&)> written;
  void BringToForeground() override {}
  bool Visible() override { return false; }
  bool SettingsPageShown() override { return false; }
  void DisablePreviewButton() override {}
  void Close() override {}
  bool TimerEnabled() override { return false; }
  void DisableTimer() override {}
  bool AfterSaveActionDue() override { return true; }
  bool OneShot() override { return false; }
  void QuitAfterOneShot() override {}
  void AwaitedSaveEnded(SaveEnd) override {}
  void Raise(bool) override {}
  void PlaySoundAfterSave() override {}
  void ExecuteAfterSave(const std::string&) override {}
  void ShotSaved(const std::string&, WorkMode, bool) override {}
  void SaveFailed() override {}
  bool HasRoom() override { return true; }
  // Writes and reports before returning, so the flow receives the result inside its own call and
  // the test needs no waiting or second thread.
  void Hand(ShotWrite shot) override { written(WriteShot(shot, files)); }
  void Resume() override {}
};

TEST(ManualSave, AReadOnlyFileIsReportedThenTheDialogOpensAgain) {
  Folder folder;
  // Read-only, so replacing the file fails even after the user agrees to it.
  folder.Put("shot.png", "old", true);
  ui::Window owner;
  ResourceStringTable table(GetModuleHandleW(nullptr));
  Strings strings(table);
  WindowsFileSystem files;
  WindowsClock clock;
  WindowMessageBoxes boxes(owner);
  Image shot = Image::Allocate(8, 8, 32);
  WindowsPictureSaveDialog dialog(owner);
  QuietProgram program(files);
  Settings settings;
  settings.WorkMode = 0;
  settings.LastSavePath = folder.Path("NoName");
  // Filter 3 is PNG, so the name "shot" typed below leads to the existing shot.png.
  settings.LastSaveFormat = 3;
  SaveFlow flow(settings, shot, strings,
                SavePorts{files, clock, boxes, dialog, program, program, program, program, program, program, program, program});
  // Set only now because each side needs the other: the flow is built with the program's ports,
  // and the program reports back to the flow.
  program.written = [&](const WriteResult& result) { flow.Written(result); };

  // One step for each window, in order: choose the name, agree to the question about the existing
  // file, dismiss the error, and cancel the dialog that opens again. Without the last step the
  // flow would keep waiting for an answer.
  ModalScript script({[&](HWND d) { testing::SaveAs(d, folder.Path("shot")); },
                      [&](HWND box) { testing::Press(box, IDYES); },
                      [&](HWND box) { testing::Press(box, IDOK); },
                      [&](HWND d) { testing::Press(d, IDCANCEL); }});
  flow.SaveFileDialog();

  const std::string path = folder.Path("shot.png");
  // The last entry shows that the second dialog offers the name just chosen rather than the NoName
  // from the settings.
  EXPECT_EQ(script.Seen(), (std::vector<std::string>{"dialog NoName", "box " + path + strings.Lookup(800),
                                                     "box " + strings.Lookup(840) + path + strings.Lookup(841),
                                                     "dialog shot"}));
  // The old content must survive the failed replacement, although the user had answered Yes.
  EXPECT_EQ(folder.Read("shot.png"), "old");
  EXPECT_EQ(folder.Count(), 1) << "no temporary file is left";
  // A failed save followed by Cancel must not discard the picture.
  EXPECT_FALSE(shot.Empty()) << "the shot still waits";
}

}  // namespace
}  // namespace tessellum
