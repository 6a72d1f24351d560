#include "hotkeys/win32/layout_key_names.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "ui/text.h"

namespace tessellum {

namespace {

// Keys that share their plain scan code with another key and are told apart by the extended flag
// (PrintScreen and the keypad's "*", Num Lock and Pause, the keypad's "/" and "/"). Not every
// system reports the flag through MapVirtualKey.
constexpr std::array<int, 15> kExtendedKeys = {VK_PRIOR, VK_NEXT,  VK_END,    VK_HOME,     VK_LEFT,
                                               VK_UP,    VK_RIGHT, VK_DOWN,   VK_SNAPSHOT, VK_INSERT,
                                               VK_DELETE, VK_DIVIDE, VK_NUMLOCK, VK_RCONTROL, VK_RMENU};

bool IsExtended(int keyCode, UINT scan) {
  return (scan & 0xFF00) == 0xE000 || (scan & 0xFF00) == 0xE100 ||
         std::find(kExtendedKeys.begin(), kExtendedKeys.end(), keyCode) != kExtendedKeys.end();
}

}  // namespace

std::string LayoutKeyNames::LayoutKeyName(int keyCode) const {
  if (keyCode <= 0 || keyCode > 0xFF) return {};
  UINT scan = MapVirtualKeyW(static_cast<UINT>(keyCode), MAPVK_VK_TO_VSC_EX);
  if (scan == 0) return {};
  LONG lParam = static_cast<LONG>((scan & 0xFF) << 16);
  if (IsExtended(keyCode, scan)) lParam |= 1 << 24;
  wchar_t name[64] = {};
  int length = GetKeyNameTextW(lParam, name, 64);
  return length > 0 ? ui::Narrow(std::wstring_view(name, static_cast<size_t>(length))) : std::string();
}

}  // namespace tessellum
