/*
 * Looks for an export that Wine adds to ntdll and keeps the answer for the whole process.
 */
#include "ui/wine.h"

#include <windows.h>

namespace tessellum::ui {

bool RunningUnderWine() {
  static const bool wine = [] {
    wchar_t windowsPaths[2] = {};
    // A longer value returns the size it needs, not 1.
    if (GetEnvironmentVariableW(L"TESSELLUM_WINDOWS_PATHS", windowsPaths, 2) == 1 && windowsPaths[0] == L'1') {
      return false;
    }
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return wine;
}

}  // namespace tessellum::ui
