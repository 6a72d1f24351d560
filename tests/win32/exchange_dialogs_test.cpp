// The export and import dialogs: the proposed name, the INI filter, and what a choice returns.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "settings/win32/exchange_dialogs.h"
#include "ui/dialog_position.h"
#include "ui/text.h"

namespace tessellum {
namespace {

class FilterTable : public StringTable {
 public:
  std::string Text(int id) const override { return id == 1851 ? "Files INI|*.ini" : std::string(); }
};

// Answers the next file dialog of this process from another thread, as a user would.
class DialogUser {
 public:
  // `fileName` empty: the user cancels.
  explicit DialogUser(std::wstring fileName)
      : thread_([this, fileName] {
          HWND dialog = nullptr;
          for (int i = 0; i < 500 && !dialog; ++i) {
            Sleep(20);
            dialog = FindWindowW(L"#32770", nullptr);
            DWORD process = 0;
            if (dialog) GetWindowThreadProcessId(dialog, &process);
            if (process != GetCurrentProcessId()) dialog = nullptr;
          }
          if (!dialog) return;
          Sleep(200);  // let the dialog fill its controls
          wchar_t text[MAX_PATH] = {};
          GetDlgItemTextW(dialog, 0x47C, text, MAX_PATH);  // the file name box
          proposed_ = text;
          GetDlgItemTextW(dialog, 0x470, text, MAX_PATH);  // the file type list
          filter_ = text;
          GetWindowRect(dialog, &bounds_);
          if (fileName.empty()) {
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
          } else {
            SetDlgItemTextW(dialog, 0x47C, fileName.c_str());
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
          }
        }) {}
  ~DialogUser() { Finish(); }

  // Waits until the user is done with the dialog.
  void Finish() {
    if (thread_.joinable()) thread_.join();
  }
  // What the dialog showed: the proposed name and the file type.
  const std::wstring& Proposed() const { return proposed_; }
  const std::wstring& Filter() const { return filter_; }
  // Where the dialog was once it was up.
  const RECT& Bounds() const { return bounds_; }

 private:
  RECT bounds_{};
  std::wstring proposed_;
  std::wstring filter_;
  std::thread thread_;
};

std::string TempName(const wchar_t* name) {
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  return ui::Narrow(std::wstring(base) + name);
}

TEST(ExchangeDialogs, TheExportProposesTheNameAndReturnsTheChoice) {
  FilterTable table;
  Strings strings(table);
  WindowsExchangeDialogs dialogs(nullptr, strings);
  const std::string chosen = TempName(L"tessellum-dialog-test.ini");
  DeleteFileW(ui::Widen(chosen).c_str());

  DialogUser user(ui::Widen(chosen));
  auto result = dialogs.ChooseExportFile("tesselum.ini");
  user.Finish();
  EXPECT_EQ(user.Proposed(), L"tesselum.ini");
  EXPECT_EQ(user.Filter().substr(0, 9), L"Files INI");
  EXPECT_EQ(result, chosen);
}

// Both dialogs lie inside the work area of their monitor, like every dialog of the program.
TEST(ExchangeDialogs, EachDialogLiesInsideTheWorkArea) {
  FilterTable table;
  Strings strings(table);
  WindowsExchangeDialogs dialogs(nullptr, strings);
  ui::PlaceDialogsOfThisThread(nullptr);
  const Rect workArea = ui::DialogWorkArea(nullptr);
  for (bool exporting : {true, false}) {
    SCOPED_TRACE(exporting ? "export" : "import");
    DialogUser user(L"");
    if (exporting) {
      dialogs.ChooseExportFile("tesselum.ini");
    } else {
      dialogs.ChooseImportFile();
    }
    user.Finish();
    const RECT& bounds = user.Bounds();
    EXPECT_GE(bounds.left, workArea.left);
    EXPECT_GE(bounds.top, workArea.top);
    EXPECT_LE(bounds.right, workArea.right) << bounds.left << ".." << bounds.right;
    EXPECT_LE(bounds.bottom, workArea.bottom) << bounds.top << ".." << bounds.bottom;
  }
}

TEST(ExchangeDialogs, ACancelReturnsNothingAndTheImportTakesAMissingFile) {
  FilterTable table;
  Strings strings(table);
  WindowsExchangeDialogs dialogs(nullptr, strings);
  {
    DialogUser user(L"");
    EXPECT_EQ(dialogs.ChooseImportFile(), std::nullopt);
  }
  const std::string missing = TempName(L"tessellum-no-such-settings.ini");
  DialogUser user(ui::Widen(missing));
  EXPECT_EQ(dialogs.ChooseImportFile(), missing);
}

}  // namespace
}  // namespace tessellum
