// The manual save's windows for real: the picture save dialog, and the save flow driving it with
// the real message boxes when the chosen file is read-only.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include "lang/win32/resource_strings.h"
#include "modal_script.h"
#include "output/save_flow.h"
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
  Folder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = ui::Narrow(temp) + "tessellum-dialog-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryW(ui::Widen(path_).c_str(), nullptr);
  }
  ~Folder() {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(ui::Widen(path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring file = ui::Widen(path_ + "\\") + found.cFileName;
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(ui::Widen(path_).c_str());
  }
  std::string Path(const std::string& name) const { return path_ + "\\" + name; }
  void Put(const std::string& name, const std::string& text, bool readOnly = false) const {
    HANDLE file = CreateFileW(ui::Widen(Path(name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    if (readOnly) SetFileAttributesW(ui::Widen(Path(name)).c_str(), FILE_ATTRIBUTE_READONLY);
  }
  std::string Read(const std::string& name) const {
    HANDLE file = CreateFileW(ui::Widen(Path(name)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    char text[64] = {};
    DWORD read = 0;
    ReadFile(file, text, sizeof text, &read, nullptr);
    CloseHandle(file);
    return std::string(text, read);
  }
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
  WindowsPictureSaveDialog dialog(owner);
  std::vector<std::string> filters;
  LRESULT selected = -1;
  ModalScript script({[&](HWND d) {
    filters = FilterTexts(d);
    selected = SendMessageW(GetDlgItem(d, cmb1), CB_GETCURSEL, 0, 0);
    testing::SaveAs(d, folder.Path("shot.gif"));
  }});
  auto choice = dialog.Run(folder.Path("NoName"), 3);

  EXPECT_EQ(script.Seen(), std::vector<std::string>{"dialog NoName"});
  EXPECT_EQ(filters, (std::vector<std::string>{"Windows Bitmap (*.bmp)", "JPEG Image File (*.jpg)",
                                               "PNG Image File (*.png)", "TIFF Image File (*.tif)"}));
  EXPECT_EQ(selected, 2) << "the third filter, PNG";
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->fileName, folder.Path("shot.gif"));
  EXPECT_EQ(choice->filterIndex, 3);
}

TEST(PictureSaveDialog, AnExistingFileIsReturnedWithoutAQuestionAndCancelGivesNothing) {
  Folder folder;
  folder.Put("old.bmp", "old");
  ui::Window owner;
  WindowsPictureSaveDialog dialog(owner);
  {
    ModalScript script({[&](HWND d) { testing::SaveAs(d, folder.Path("old.bmp")); }});
    auto choice = dialog.Run(folder.Path("NoName"), 1);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->fileName, folder.Path("old.bmp"));
    EXPECT_EQ(script.Seen().size(), 1u) << "the flow asks, not the dialog";
  }
  ModalScript script({[&](HWND d) { testing::Press(d, IDCANCEL); }});
  EXPECT_FALSE(dialog.Run(folder.Path("NoName"), 1).has_value());
}

// The rest of the program, as far as a manual save needs it: nothing happens there.
struct QuietProgram : MainWindowView, SeriesState, ProgramRun, ShotPriority, ShotSound, AfterSaveAction {
  void BringToForeground() override {}
  bool Visible() override { return false; }
  bool SettingsPageShown() override { return false; }
  void DisablePreviewButton() override {}
  void Close() override {}
  bool TimerEnabled() override { return false; }
  void DisableTimer() override {}
  int Counter() override { return 0; }
  bool OneShot() override { return false; }
  void QuitEx() override {}
  void RestoreNormal() override {}
  void PlaySoundAfterSave() override {}
  void ExecuteAfterSave(const std::string&) override {}
};

TEST(ManualSave, AReadOnlyFileIsReportedThenTheDialogOpensAgain) {
  Folder folder;
  folder.Put("shot.png", "old", true);
  ui::Window owner;
  ResourceStringTable table(GetModuleHandleW(nullptr));
  Strings strings(table);
  WindowsFileSystem files;
  WindowsClock clock;
  WindowMessageBoxes boxes(owner);
  WindowsPictureSaveDialog dialog(owner);
  QuietProgram program;
  Settings settings;
  settings.WorkMode = 0;
  settings.LastSavePath = folder.Path("NoName");
  settings.LastSaveFormat = 3;
  Image shot = Image::Allocate(8, 8, 32);
  SaveFlow flow(settings, shot, strings,
                SavePorts{files, clock, boxes, dialog, program, program, program, program, program, program});

  ModalScript script({[&](HWND d) { testing::SaveAs(d, folder.Path("shot")); },
                      [&](HWND box) { testing::Press(box, IDYES); },
                      [&](HWND box) { testing::Press(box, IDOK); },
                      [&](HWND d) { testing::Press(d, IDCANCEL); }});
  flow.SaveFileDialog();

  const std::string path = folder.Path("shot.png");
  EXPECT_EQ(script.Seen(), (std::vector<std::string>{"dialog NoName", "box " + path + strings.LoadStrEx(800),
                                                     "box " + strings.LoadStrEx(840) + path + strings.LoadStrEx(841),
                                                     "dialog shot"}));
  EXPECT_EQ(folder.Read("shot.png"), "old");
  EXPECT_EQ(folder.Count(), 1) << "no temporary file is left";
  EXPECT_FALSE(shot.Empty()) << "the shot still waits";
}

}  // namespace
}  // namespace tessellum
