#include "settings/value_transfer.h"

#include "settings/shortcut_text.h"

namespace tessellum {

namespace {

// The text a control ends up holding for a stored text.
std::string ControlText(const SettingField& field, std::string text, const ReadContext& context) {
  if (field.storedOnlyWhenSet) {
    // A hotkey editor holds a combination, or none for a text that names no key.
    return ShortcutText(ParseShortcutText(text, context.keyNames), context.keyNames);
  }
  if (field.key == SettingKey::FontName && context.origin == ChangeOrigin::Import) {
    // A load keeps the stored name until the font is first needed (FontChoice).
    std::vector<std::string> fonts = SortedFontList(context.environment.InstalledFontFamilies());
    context.view.pages.ShowFontList(fonts);
    return ChosenFont(fonts, text);
  }
  return text;
}

struct ReadResult {
  bool present = false;  // the value was stored, as its type
  bool changed = false;  // and it changed its control
};

ReadResult ReadValue(ValueSource& source, const SettingField& field, Settings& settings,
                     const ReadContext& context) {
  if (field.Type() == ValueType::String) {
    auto text = source.ReadText(field.name);
    if (!text) return {};
    std::string value = ControlText(field, std::move(*text), context);
    bool changed = value != StoredText(settings, field);
    ApplyStoredText(settings, field, std::move(value));
    return {true, changed};
  }
  auto number = source.ReadNumber(field.name);
  if (!number) return {};
  std::int32_t before = StoredNumber(settings, field);
  ApplyStoredNumber(settings, field, *number);
  return {true, StoredNumber(settings, field) != before};
}

bool WriteField(ValueSink& sink, const Settings& settings, const SettingField& field) {
  if (NoneTicked(settings, field)) return true;
  if (field.Type() != ValueType::String) return sink.WriteNumber(field.name, StoredNumber(settings, field));
  const std::string& text = StoredText(settings, field);
  if (text.empty() && field.storedOnlyWhenSet) return true;
  return sink.WriteText(field.name, text);
}

}  // namespace

void ReadValues(ValueSource& source, std::span<const SettingField* const> order, Settings& settings,
                const ReadContext& context) {
  const SettingsView& view = context.view;
  for (const SettingField* field : order) {
    auto [present, changed] = ReadValue(source, *field, settings, context);
    if (changed) ReactToChange(*field, settings, view.reactions, context.origin);
    if (!present) continue;
    switch (field->key) {
      case SettingKey::Language:
        context.strings.SetLanguage(settings.Language);
        break;
      // The window moves at once, but only while restoring its position is ticked.
      case SettingKey::Left:
        if (settings.Coordinates) view.window.SetMainWindowLeft(settings.Left);
        break;
      case SettingKey::Top:
        if (settings.Coordinates) view.window.SetMainWindowTop(settings.Top);
        break;
      default:
        break;
    }
  }
}

bool WriteAllValues(ValueSink& sink, const Settings& settings) {
  for (const SettingField& field : SettingsSchema()) {
    if (!WriteField(sink, settings, field)) return false;
  }
  return true;
}

bool WriteOneShotValues(ValueSink& sink, const Settings& settings) {
  for (SettingKey key : {SettingKey::WorkMode, SettingKey::NumberAutosave, SettingKey::NumberSerial}) {
    if (!WriteField(sink, settings, Setting(key))) return false;
  }
  return true;
}

}  // namespace tessellum
