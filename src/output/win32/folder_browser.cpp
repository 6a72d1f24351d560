#include "output/win32/folder_browser.h"

#include <objbase.h>
#include <shlobj.h>

#include "ui/text.h"

namespace tessellum {

std::string SelectDir(HWND owner, const Strings& strings) {
  // The shell's dialog wants COM on this thread; whoever started it first keeps it.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring title = ui::Widen(strings.LoadStrEx(802));
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;

  std::string chosen;
  if (PIDLIST_ABSOLUTE folder = SHBrowseForFolderW(&browse)) {
    wchar_t path[MAX_PATH];
    if (SHGetPathFromIDListW(folder, path)) chosen = ui::Narrow(path);
    CoTaskMemFree(folder);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

}  // namespace tessellum
