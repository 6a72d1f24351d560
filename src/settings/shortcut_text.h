// ShortcutText: the stored text of a key combination ("Shift+", "Ctrl+", "Alt+", then the key's
// name), and the combination read back from such a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/key_names.h"

namespace tessellum {

// A key combination as the hot-key editor holds it: the key code in the low bits, then a flag for
// each modifier held. 0 is no combination.
using ShortCut = std::uint16_t;
inline constexpr ShortCut kShortCutKeyMask = 0x1FFF;
inline constexpr ShortCut kShortCutShift = 0x2000;
inline constexpr ShortCut kShortCutCtrl = 0x4000;
inline constexpr ShortCut kShortCutAlt = 0x8000;

// The name a key code bears in a ShortcutText; empty when it has none.
std::string KeyName(int keyCode, const KeyNames& layout);

// The text of a combination; empty when there is no key or the key has no name.
std::string ShortcutText(ShortCut shortCut, const KeyNames& layout);

// The combination a text stands for: the prefixes in any order and letter case ("^" is "Ctrl+"),
// then a key name in any letter case, the lowest matching key code from 8 to 597 winning. 0 when
// the text matches no key.
ShortCut ParseShortcutText(std::string_view text, const KeyNames& layout);

}  // namespace tessellum
