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

// The hotkeys and the sound events are numbered 1 to 5; each of their settings is a family of five.
inline constexpr std::size_t kNumberedCount = 5;

#define TESSELLUM_UNPARENTHESIZED(...) __VA_ARGS__

struct Settings {
#define SETTING(name, type, value, rule) type name = value;
#define NUMBERED(name, type, values, rule, prefix, suffix) \
  std::array<type, kNumberedCount> name = {TESSELLUM_UNPARENTHESIZED values};
#include "settings/setting_list.inc"
#undef SETTING
#undef NUMBERED
  bool operator==(const Settings&) const = default;
};

// One key for each stored value, spelled as it is stored, in the order of writing.
enum class SettingKey {
#define SETTING(name, type, value, rule) name,
#define NUMBERED(name, type, values, rule, prefix, suffix) \
  prefix##1##suffix, prefix##2##suffix, prefix##3##suffix, prefix##4##suffix, prefix##5##suffix,
#include "settings/setting_list.inc"
#undef SETTING
#undef NUMBERED
};

#undef TESSELLUM_UNPARENTHESIZED

}  // namespace tessellum
