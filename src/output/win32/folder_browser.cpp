#include "output/win32/folder_browser.h"

#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "lang/text_ids.h"
#include "ui/com.h"
#include "ui/text.h"

namespace tessellum {

namespace {

constexpr DWORD kLongestPath = 32768;

}  // namespace

std::string SelectDir(HWND owner, const Strings& strings) {
  ui::UseComOnThisThread();
  const std::wstring title = ui::Widen(strings.Lookup(kTextSelectFolder));
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = title.c_str();
  // The resizable dialog with its own "Make New Folder" button.
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;

  std::string chosen;
  if (PIDLIST_ABSOLUTE folder = SHBrowseForFolderW(&browse)) {
    // Room for a folder past the classic path limit.
    std::vector<wchar_t> path(kLongestPath, L'\0');
    if (SHGetPathFromIDListEx(folder, path.data(), kLongestPath, GPFIDL_DEFAULT)) chosen = ui::Narrow(path.data());
    CoTaskMemFree(folder);
  }
  return chosen;
}

}  // namespace tessellum
