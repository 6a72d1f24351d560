/*
 * Holds the table of all settings, one row per stored value, and the functions that read and
 * change a record through it. The table is generated from setting_list.inc, and a SettingKey
 * doubles as the index of its row. Each row names the stored value, refers to its member in the
 * record and says how numbers from outside are limited. Loading and importing walk the rows in
 * their own read orders and pass values through ApplyStoredNumber or ApplyStoredText; StoredNumber
 * and StoredText give them back.
 */
#include "settings/schema.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace tessellum {

namespace {

using S = Settings;

// How a setting's control takes a number given to it from outside, as the list names it.
struct Rule {
  Clamp clamp = Clamp::None;
  int min = 0;
  int max = 0;
  bool storedOnlyWhenSet = false;
};

constexpr Rule Plain() { return {}; }
constexpr Rule Range(int min, int max) { return {Clamp::Range, min, max, false}; }
// The count becomes the last valid index: Radio(3) accepts 0 to 2.
constexpr Rule Radio(int count) { return {Clamp::RadioGroup, 0, count - 1, false}; }
// Has the same limits as Range, but a number outside them is refused rather than moved to the
// nearest one.
constexpr Rule Choice(int min, int max) { return {Clamp::Choice, min, max, false}; }
constexpr Rule List(int count) { return Choice(0, count - 1); }
constexpr Rule Colour() { return Choice(0, 0xFFFFFF); }  // 24-bit RGB
// Limited as a range, yet NoneTicked treats it as a radio group, hence a clamp of its own.
constexpr Rule WorkModeGroup() { return {Clamp::WorkMode, 0, 3, false}; }
// A hotkey editor's combination: an empty one is not written.
constexpr Rule Combination() { return {Clamp::None, 0, 0, true}; }

template <typename T>
constexpr SettingField Row(SettingKey key, std::string_view name, SettingRef<T> member, int number, Rule rule) {
  // The type T picks the alternative that the member variant holds, and the functions below tell
  // numbers, switches and texts apart by it.
  return {key, name, member, number, rule.clamp, rule.min, rule.max, rule.storedOnlyWhenSet};
}

template <typename T>
constexpr SettingRef<T> Single(T S::*member) {
  // A single setting is reached by its member pointer; a numbered one leaves that null and uses
  // the function and index instead.
  return {member, nullptr, 0};
}

template <typename T, std::size_t count, std::array<T, count> S::*family>
T& FamilyMember(Settings& settings, std::size_t index) {
  // A pointer to member cannot point at one element of an array, so each family gets its own
  // instance of this function and the row carries the index.
  return (settings.*family)[index];
}

// The macros turn each entry of the list into rows; the default value is ignored here. Numbered
// names count from 1 and array indexes from 0: the row with n = 3 refers to element 2. The order
// of the rows matters to Setting and ReadOrder.
constexpr SettingField kSchema[] = {
#define SETTING(name, type, value, rule) Row<type>(SettingKey::name, #name, Single<type>(&S::name), 0, rule),
#define NUMBERED_ROW(name, type, count, rule, prefix, suffix, n)                                    \
  Row<type>(SettingKey::prefix##n##suffix, #prefix #n #suffix,                                      \
            SettingRef<type>{nullptr, &FamilyMember<type, count, &S::name>, n - 1}, n, rule),
#define NUMBERED(name, type, count, values, rule, prefix, suffix) \
  TESSELLUM_NUMBERS(count, NUMBERED_ROW, name, type, count, rule, prefix, suffix)
#include "settings/setting_list.inc"
#undef SETTING
#undef NUMBERED_ROW
#undef NUMBERED
};

// A key is its row's place in the table.
constexpr bool KeysInTableOrder() {
  for (std::size_t i = 0; i < std::size(kSchema); ++i) {
    if (static_cast<std::size_t>(kSchema[i].key) != i) return false;
  }
  return true;
}
// Setting indexes the table by key without a check, so a list and an enum that disagree must stop
// the build.
static_assert(KeysInTableOrder());

// The number a control ends up holding when given `value`, from the one it held before.
int ClampedNumber(const SettingField& field, int before, std::int32_t value) {
  switch (field.clamp) {
    case Clamp::None:
      return value;
    case Clamp::Range:
    case Clamp::WorkMode:
      // With limits of 0 and 3, a 7 becomes 3 and a -1 becomes 0.
      return std::clamp(value, field.min, field.max);
    case Clamp::RadioGroup:
    case Clamp::Choice:
      // With the same limits, a 7 leaves the number held before, even when that one lies outside
      // the limits itself.
      return value >= field.min && value <= field.max ? value : before;
  }
  return before;
}

// The head given, then every field from FNameFormatAutosave on in writing order.
std::vector<const SettingField*> ReadOrder(std::initializer_list<SettingKey> head) {
  std::vector<const SettingField*> order;
  for (SettingKey key : head) order.push_back(&Setting(key));
  // Walks the table to its end, so a row placed before FNameFormatAutosave is read only if the
  // head names it, and a head key placed after it would be read twice.
  for (const SettingField* f = &Setting(SettingKey::FNameFormatAutosave); f != std::end(kSchema); ++f) {
    order.push_back(f);
  }
  return order;
}

}  // namespace

std::span<const SettingField> SettingsSchema() { return kSchema; }

const SettingField& Setting(SettingKey key) { return kSchema[static_cast<std::size_t>(key)]; }

std::span<const SettingField* const> RegistryReadOrder() {
  using enum SettingKey;
  // Built on the first call and kept, so the returned span stays valid. Language is not in the
  // head, as LoadSettings reads it by itself before asking its questions.
  static const std::vector<const SettingField*> order =
      ReadOrder({WorkMode, QualityJPEG, IncludeCursor, CopyImageToClipboard, PriorityChange, PriorityClass,
                 PriorityAutoChange, Coordinates, Left, Top, ConfirmationOnClose, StayOnTop, TrayIconEnabled});
  return order;
}

std::span<const SettingField* const> ImportReadOrder() {
  using enum SettingKey;
  // The registry's head with Language added after PriorityChange.
  static const std::vector<const SettingField*> order =
      ReadOrder({WorkMode, QualityJPEG, IncludeCursor, CopyImageToClipboard, PriorityChange, Language,
                 PriorityClass, PriorityAutoChange, Coordinates, Left, Top, ConfirmationOnClose, StayOnTop,
                 TrayIconEnabled});
  return order;
}

bool NoneTicked(const Settings& settings, const SettingField& field) {
  bool radioGroup = field.clamp == Clamp::RadioGroup || field.clamp == Clamp::WorkMode;
  // A negative number stands for no button ticked; a radio group can keep one, since an invalid
  // number from outside does not replace it.
  return radioGroup && StoredNumber(settings, field) < 0;
}

const SettingField* FindSetting(std::string_view name) {
  auto it = std::find_if(std::begin(kSchema), std::end(kSchema),
                         [name](const SettingField& f) { return f.name == name; });
  return it == std::end(kSchema) ? nullptr : &*it;
}

bool ApplyStoredNumber(Settings& settings, const SettingField& field, std::int32_t value) {
  if (auto member = std::get_if<SettingRef<int>>(&field.member)) {
    // Taken by reference, as the number held before may be the one that stays.
    int& held = member->Of(settings);
    held = ClampedNumber(field, held, value);
    return true;
  }
  if (auto member = std::get_if<SettingRef<bool>>(&field.member)) {
    // Any number but 0 switches the setting on, negative ones included.
    member->Of(settings) = value != 0;
    return true;
  }
  // A text field takes no number: the record stays unchanged and the caller gets false.
  return false;
}

bool ApplyStoredText(Settings& settings, const SettingField& field, std::string value) {
  auto member = std::get_if<SettingRef<std::string>>(&field.member);
  if (!member) return false;
  member->Of(settings) = std::move(value);
  return true;
}

std::int32_t StoredNumber(const Settings& settings, const SettingField& field) {
  if (auto member = std::get_if<SettingRef<int>>(&field.member)) return member->Of(settings);
  if (auto member = std::get_if<SettingRef<bool>>(&field.member)) return member->Of(settings) ? 1 : 0;
  // A text field gives 0 too, so the result alone does not tell it from a number that is 0.
  return 0;
}

const std::string& StoredText(const Settings& settings, const SettingField& field) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  auto member = std::get_if<SettingRef<std::string>>(&field.member);
  return member ? member->Of(settings) : kNone;
}

bool SameValue(const Settings& a, const Settings& b, const SettingField& field) {
  // The type decides first: compared as numbers, two different texts would both give 0 and pass as
  // equal.
  return field.Type() == ValueType::String ? StoredText(a, field) == StoredText(b, field)
                                           : StoredNumber(a, field) == StoredNumber(b, field);
}

}  // namespace tessellum
