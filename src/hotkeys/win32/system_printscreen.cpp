#include "hotkeys/win32/system_printscreen.h"

#include <shellapi.h>

#include "hotkeys/printscreen_takeover.h"
#include "ui/com.h"
#include "ui/system_function.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// The build of Windows as the kernel tells it: GetVersionEx answers what the manifest admits to.
std::uint32_t WindowsBuild() {
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto read = ui::FunctionIn<GetVersion>(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
  OSVERSIONINFOW version{sizeof version};
  if (!read || read(&version) != 0) return 0;
  return version.dwBuildNumber;
}

}  // namespace

bool SystemTakesPrintScreen() {
  DWORD value = 0;
  DWORD size = sizeof value;
  // Absent, the setting stands at the build's default: on from Windows 11 22H2.
  const bool stored = RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Keyboard", L"PrintScreenKeyForSnippingEnabled",
                                   RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS;
  return SystemTakesPrintScreen(stored ? std::optional<std::uint32_t>(value) : std::nullopt, WindowsBuild());
}

void OpenPrintScreenSetting(HWND owner) {
  // A fixed address: nothing read from outside reaches the shell here.
  ui::UseComOnThisThread();
  ShellExecuteW(owner, nullptr, ui::Widen(kPrintScreenSettingAddress).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tessellum
