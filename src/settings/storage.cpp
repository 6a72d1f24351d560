/*
 * Copies settings between the record and a SettingsStore, one schema field at a time, with the
 * field's type choosing the number or the text call. A value the store does not return leaves its
 * field untouched.
 */
#include "settings/storage.h"

namespace tessellum {

void ReadStoredValues(SettingsStore& store, Settings& settings) {
  for (const SettingField& field : SettingsSchema()) {
    // The record keeps its own version number, which WriteAllValues then stores.
    if (field.name == "AppVersion") continue;
    if (field.Type() == ValueType::String) {
      if (auto text = store.ReadText(field.name)) ApplyStoredText(settings, field, std::move(*text));
    } else if (auto number = store.ReadNumber(field.name)) {
      ApplyStoredNumber(settings, field, *number);
    }
  }
}

namespace {

void WriteField(SettingsStore& store, const Settings& settings, const SettingField& field) {
  if (field.Type() != ValueType::String) {
    store.WriteNumber(field.name, StoredNumber(settings, field));
    return;
  }
  const std::string& text = StoredText(settings, field);
  // Other empty texts are written, so that a later read empties the field rather than leaving what
  // it held.
  if (text.empty() && field.storedOnlyWhenSet) return;
  store.WriteText(field.name, text);
}

}  // namespace

void WriteValues(SettingsStore& store, const Settings& settings,
                 std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    // Names must match the schema's spelling exactly; an unknown one is skipped silently.
    if (const SettingField* field = FindSetting(name)) WriteField(store, settings, *field);
  }
}

void WriteAllValues(SettingsStore& store, const Settings& settings) {
  for (const SettingField& field : SettingsSchema()) WriteField(store, settings, field);
}

void WriteOneShotValues(SettingsStore& store, const Settings& settings) {
  WriteValues(store, settings, {"WorkMode", "NumberAutosave", "NumberSerial"});
}

}  // namespace tessellum
