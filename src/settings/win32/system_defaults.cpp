#include "settings/win32/system_defaults.h"

#include <windows.h>
#include <shlobj.h>

#include <set>

#include "lang/win32/resource_strings.h"
#include "ui/text.h"

namespace tessellum {

std::string SystemDefaults::GetSpecialPath(SpecialFolder folder) {
  int id = folder == SpecialFolder::Pictures    ? CSIDL_MYPICTURES
           : folder == SpecialFolder::Documents ? CSIDL_PERSONAL
                                                : CSIDL_WINDOWS;
  wchar_t path[MAX_PATH] = {};
  if (SHGetFolderPathW(nullptr, id | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) {
    return {};
  }
  return ui::Narrow(path);
}

bool SystemDefaults::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ui::Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> SystemDefaults::InstalledFontFamilies() {
  std::set<std::wstring> families;
  HDC dc = GetDC(nullptr);
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(
      dc, &query,
      [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context) -> int {
        // Vertical variants ("@Name") are not families the user picks.
        if (font->lfFaceName[0] != L'@') {
          reinterpret_cast<std::set<std::wstring>*>(context)->insert(font->lfFaceName);
        }
        return 1;
      },
      reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, dc);
  std::vector<std::string> out;
  for (const std::wstring& family : families) out.push_back(ui::Narrow(family));
  return out;
}

std::string SystemDefaults::LocaleLanguageName() { return GetWindowsLanguage(LOCALE_SENGLANGUAGE); }

}  // namespace tessellum
