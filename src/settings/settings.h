// The settings record: every value the program keeps from one run to the next, with the built-in
// defaults of the settings pages, and a key for each stored value by which code names it. Both are
// made from the one list of settings (setting_list.inc).
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tessellum {

// Stored settings carry this version; other versions are offered for deletion.
inline constexpr int kSettingsVersion = 300;

// The hotkeys are numbered 1 to 6 and the sound events 1 to 5; each of their settings is a family
// of that many.
inline constexpr std::size_t kHotkeyCount = 6;
inline constexpr std::size_t kSoundEventCount = 5;

// The numbers 1 to `count` of a family, each given to `X` (with the arguments before it).
#define TESSELLUM_NUMBERS_5(X, ...) X(__VA_ARGS__, 1) X(__VA_ARGS__, 2) X(__VA_ARGS__, 3) X(__VA_ARGS__, 4) X(__VA_ARGS__, 5)
#define TESSELLUM_NUMBERS_6(X, ...) TESSELLUM_NUMBERS_5(X, __VA_ARGS__) X(__VA_ARGS__, 6)
#define TESSELLUM_NUMBERS(count, X, ...) TESSELLUM_NUMBERS_##count(X, __VA_ARGS__)

#define TESSELLUM_UNPARENTHESIZED(...) __VA_ARGS__

struct Settings {
#define SETTING(name, type, value, rule) type name = value;
#define NUMBERED(name, type, count, values, rule, prefix, suffix) \
  std::array<type, count> name = {TESSELLUM_UNPARENTHESIZED values};
#include "settings/setting_list.inc"
#undef SETTING
#undef NUMBERED
  bool operator==(const Settings&) const = default;
};

// One key for each stored value, spelled as it is stored, in the order of writing.
enum class SettingKey {
#define SETTING(name, type, value, rule) name,
#define TESSELLUM_NUMBERED_KEY(prefix, suffix, n) prefix##n##suffix,
#define NUMBERED(name, type, count, values, rule, prefix, suffix) \
  TESSELLUM_NUMBERS(count, TESSELLUM_NUMBERED_KEY, prefix, suffix)
#include "settings/setting_list.inc"
#undef SETTING
#undef NUMBERED
#undef TESSELLUM_NUMBERED_KEY
};

#undef TESSELLUM_UNPARENTHESIZED

}  // namespace tessellum
