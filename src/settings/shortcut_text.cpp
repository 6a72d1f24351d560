/*
 * Converts a packed key combination to its stored text and back. Both directions rest on KeyName:
 * writing asks it for one name, while parsing strips the modifier prefixes and then tries the name
 * of each code in turn until one equals the rest. A changed name therefore alters what is written
 * and what is recognised together.
 */
#include "settings/shortcut_text.h"

#include <array>
#include <utility>

namespace tessellum {

namespace {

constexpr int kFirstNamedCode = 8;
// Must stay within kShortCutKeyMask (0x1FFF), or a matched code would run into the modifier flags.
constexpr int kLastNamedCode = 597;

// The keys whose names are fixed whatever the keyboard layout.
constexpr std::array<std::pair<int, std::string_view>, 15> kFixedNames = {{
    {0x08, "BkSp"}, {0x09, "Tab"},  {0x0D, "Enter"}, {0x1B, "Esc"},   {0x20, "Space"},
    {0x21, "PgUp"}, {0x22, "PgDn"}, {0x23, "End"},   {0x24, "Home"},  {0x25, "Left"},
    {0x26, "Up"},   {0x27, "Right"}, {0x28, "Down"}, {0x2D, "Ins"},   {0x2E, "Del"},
}};

// Folds A to Z only; any other letter in a layout's key name has to match byte for byte.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// Removes `prefix` from the front of `text` when it is there, in any letter case.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (text.size() < prefix.size() || !EqualIgnoringCase(text.substr(0, prefix.size()), prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::string KeyName(int keyCode, const KeyNames& layout) {
  for (const auto& [code, name] : kFixedNames) {
    if (code == keyCode) return std::string(name);
  }
  if (keyCode >= '0' && keyCode <= '9') return std::string(1, static_cast<char>(keyCode));
  if (keyCode >= 'A' && keyCode <= 'Z') return std::string(1, static_cast<char>(keyCode));
  // The numeric keypad's digits are written as the plain digit.
  if (keyCode >= 0x60 && keyCode <= 0x69) return std::string(1, static_cast<char>('0' + keyCode - 0x60));
  // Codes count up from F1, so 0x70 gives "F1" and 0x87 gives "F24".
  if (keyCode >= 0x70 && keyCode <= 0x87) {
    return std::string("F").append(std::to_string(keyCode - 0x70 + 1));
  }
  return layout.LayoutKeyName(keyCode);
}

std::string ShortcutText(ShortCut shortCut, const KeyNames& layout) {
  int key = shortCut & kShortCutKeyMask;
  if (key == 0) return {};
  std::string name = KeyName(key, layout);
  // Modifiers without a nameable key yield no text at all, not a lone "Ctrl+".
  if (name.empty()) return {};
  std::string text;
  // The order is fixed whatever the input was: 0x6043 becomes "Shift+Ctrl+C".
  if (shortCut & kShortCutShift) text += "Shift+";
  if (shortCut & kShortCutCtrl) text += "Ctrl+";
  if (shortCut & kShortCutAlt) text += "Alt+";
  return text + name;
}

ShortCut ParseShortcutText(std::string_view text, const KeyNames& layout) {
  ShortCut modifiers = 0;
  // Each pass removes one prefix, so they may come in any order, and a repeated one sets the same
  // flag again.
  for (;;) {
    if (TakePrefix(text, "Shift+")) {
      modifiers |= kShortCutShift;
    } else if (TakePrefix(text, "Ctrl+") || TakePrefix(text, "^")) {
      modifiers |= kShortCutCtrl;
    } else if (TakePrefix(text, "Alt+")) {
      modifiers |= kShortCutAlt;
    } else {
      break;
    }
  }
  // A key without a name is not matched by an empty rest.
  if (text.empty()) return 0;
  // Ascending order decides between codes that share a name: "5" is tried as 0x35 before keypad
  // 0x65, so a keypad digit reads back as the plain one.
  for (int code = kFirstNamedCode; code <= kLastNamedCode; ++code) {
    if (EqualIgnoringCase(text, KeyName(code, layout))) return static_cast<ShortCut>(code | modifiers);
  }
  return 0;
}

}  // namespace tessellum
