// The folder browser for real: its title text, a chosen folder, and cancelling.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include "lang/win32/resource_strings.h"
#include "modal_script.h"
#include "output/win32/folder_browser.h"
#include "ui/text.h"

namespace tessellum {
namespace {

// Opens the real folder browser twice, with a script that answers it from inside its modal loop:
// first it gathers the child texts and picks a folder, then it cancels.
BOOL CALLBACK CollectText(HWND child, LPARAM texts) {
  wchar_t text[256] = {};
  GetWindowTextW(child, text, 256);
  reinterpret_cast<std::vector<std::string>*>(texts)->push_back(ui::Narrow(text));
  return TRUE;
}

TEST(FolderBrowser, ShowsItsTitleAndGivesTheChosenFolderOrNothing) {
  ResourceStringTable table(GetModuleHandleW(nullptr));
  Strings strings(table);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = temp;
  if (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();

  std::vector<std::string> texts;
  {
    testing::ModalScript script({[&](HWND browser) {
      EnumChildWindows(browser, CollectText, reinterpret_cast<LPARAM>(&texts));
      // TRUE says that the last argument is a path string and not an item list.
      SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
      testing::Press(browser, IDOK);
    }});
    EXPECT_EQ(SelectDir(nullptr, strings), ui::Narrow(folder));
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Select directory"), texts.end());

  testing::ModalScript script({[&](HWND browser) { testing::Press(browser, IDCANCEL); }});
  EXPECT_EQ(SelectDir(nullptr, strings), "");
}

}  // namespace
}  // namespace tessellum
