#include "hotkeys/win32/system_printscreen.h"

#include "hotkeys/printscreen_takeover.h"
#include "notify/win32/shell_runner.h"

namespace tessellum {

bool SystemTakesPrintScreen() {
  DWORD value = 0;
  DWORD size = sizeof value;
  // Absent on systems without the feature: the key stays the programs'.
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Keyboard", L"PrintScreenKeyForSnippingEnabled",
                   RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) {
    return false;
  }
  return value == 1;
}

void OpenPrintScreenSetting(HWND owner) {
  // A fixed address: nothing read from outside reaches the shell here.
  RunShellRequest(owner, ShellRequest{kPrintScreenSettingAddress, "", "", SW_SHOWNORMAL});
}

}  // namespace tessellum
