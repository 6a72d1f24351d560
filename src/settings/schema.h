// One table that describes every setting once: its key, stored name, type, the rule by which its
// control takes a stored number, and where it lives in the record, made from the list of settings
// (setting_list.inc). Loading, saving, export, import and the defaults are all driven by this
// table, in its order (the order of writing).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/settings.h"

namespace tessellum {

enum class ValueType { Integer, Boolean, String };

// How the setting's control takes a number given to it from outside (a load or an import): it
// always ends up holding a value it can show.
enum class Clamp {
  None,        // taken as it is
  Range,       // spin edit or slider: brought to the nearest end of [min, max]
  RadioGroup,  // radio buttons 0..max: any other number leaves the group as it was
  Choice,      // one of min..max (a list item, a colour, a filter index): any other number leaves
               // the value as it was
  WorkMode,    // the work mode group: brought to the nearest end of 0..3
};

// Where a setting lives in the record: a field of its own, or its place in a numbered family.
template <typename T>
struct SettingRef {
  using Value = T;
  T Settings::*single = nullptr;
  // A family's member of this number, whatever the family's size.
  T& (*inFamily)(Settings&, std::size_t) = nullptr;
  std::size_t index = 0;  // in the family: the number - 1

  T& Of(Settings& settings) const { return single ? settings.*single : inFamily(settings, index); }
  const T& Of(const Settings& settings) const {
    return single ? settings.*single : inFamily(const_cast<Settings&>(settings), index);
  }
};

using SettingMember = std::variant<SettingRef<int>, SettingRef<bool>, SettingRef<std::string>>;

struct SettingField {
  SettingKey key;
  std::string_view name;
  SettingMember member;
  int number = 0;  // 1 to 6 in a numbered family (the hotkey or the sound event), else 0
  Clamp clamp = Clamp::None;
  int min = 0;
  int max = 0;
  bool storedOnlyWhenSet = false;  // an empty text is not written (user-defined hotkeys)

  ValueType Type() const { return static_cast<ValueType>(member.index()); }
};

// Every setting in the order in which it is written.
std::span<const SettingField> SettingsSchema();

// The setting of a key.
const SettingField& Setting(SettingKey key);

// The field stored under this name (exact spelling), or nullptr: for names read from outside, the
// keys of an INI file.
const SettingField* FindSetting(std::string_view name);

// The order in which the registry load reads the values: the window and priority values first,
// then the rest in writing order. AppVersion and Language are read on their own before.
std::span<const SettingField* const> RegistryReadOrder();

// The order of the import: as the registry load, with Language sixth and without AppVersion.
std::span<const SettingField* const> ImportReadOrder();

// A group of radio buttons with none of them ticked: nothing is written for it.
bool NoneTicked(const Settings& settings, const SettingField& field);

// Puts a stored number into the field as its control would take it (booleans: any non-zero number
// is true). Returns false when the field is not numeric.
bool ApplyStoredNumber(Settings& settings, const SettingField& field, std::int32_t value);

// Puts a stored text into a string field. Returns false when the field is not a string.
bool ApplyStoredText(Settings& settings, const SettingField& field, std::string value);

// The number to store for a numeric field (booleans as 0 or 1).
std::int32_t StoredNumber(const Settings& settings, const SettingField& field);

// The text to store for a string field.
const std::string& StoredText(const Settings& settings, const SettingField& field);

// Whether the field holds the same value in both records.
bool SameValue(const Settings& a, const Settings& b, const SettingField& field);

}  // namespace tessellum
