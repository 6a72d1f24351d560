#include "settings/schema.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace tessellum {

namespace {

using S = Settings;

constexpr SettingField Plain(std::string_view name, SettingMember member) {
  return {name, member, Clamp::None, 0, 0, false, {}};
}
constexpr SettingField Range(std::string_view name, int S::*member, int min, int max) {
  return {name, member, Clamp::Range, min, max, false, {}};
}
constexpr SettingField Radio(std::string_view name, int S::*member, int count) {
  return {name, member, Clamp::RadioGroup, 0, count - 1, false, {}};
}
constexpr SettingField List(std::string_view name, int S::*member, int count) {
  return {name, member, Clamp::List, 0, count - 1, false, {}};
}
constexpr SettingField Hotkey(std::string_view name, std::string S::*member) {
  return {name, member, Clamp::None, 0, 0, true, {}};
}
// An imported key that is not a number falls back to this rather than to the built-in default.
constexpr SettingField Fallback(SettingField field, std::int32_t value) {
  field.iniFallback = value;
  return field;
}

const std::array kSchema = {
    Plain("AppVersion", &S::AppVersion),
    SettingField{"WorkMode", &S::WorkMode, Clamp::WorkMode, -1, 3, false, {}},
    Plain("TrayIconEnabled", &S::TrayIconEnabled),
    Range("QualityJPEG", &S::QualityJPEG, 0, 100),
    Plain("IncludeCursor", &S::IncludeCursor),
    Plain("CopyImageToClipboard", &S::CopyImageToClipboard),
    Plain("PriorityChange", &S::PriorityChange),
    List("PriorityClass", &S::PriorityClass, 3),
    Plain("PriorityAutoChange", &S::PriorityAutoChange),
    Fallback(List("Language", &S::Language, 2), 0),
    Plain("Coordinates", &S::Coordinates),
    Plain("Left", &S::Left),
    Plain("Top", &S::Top),
    Plain("ConfirmationOnClose", &S::ConfirmationOnClose),
    Plain("StayOnTop", &S::StayOnTop),
    List("FNameFormatAutosave", &S::FNameFormatAutosave, 3),
    List("FNameFormatSerial", &S::FNameFormatSerial, 3),
    Plain("DirAutosave", &S::DirAutosave),
    Plain("DirSaveSerial", &S::DirSaveSerial),
    Plain("NameAutosave", &S::NameAutosave),
    Plain("NameSerial", &S::NameSerial),
    Range("NumberAutosave", &S::NumberAutosave, 0, 99999),
    Range("NumberSerial", &S::NumberSerial, 0, 99999),
    List("GraphFormatAutosave", &S::GraphFormatAutosave, 4),
    List("GraphFormatSerial", &S::GraphFormatSerial, 4),
    Plain("RenameAutosave", &S::RenameAutosave),
    Plain("RenameSerial", &S::RenameSerial),
    Plain("ManualSerial", &S::ManualSerial),
    Range("IntervalOfTime", &S::IntervalOfTime, 1, 9999),
    Range("QuantityOfScreenshots", &S::QuantityOfScreenshots, 0, 9999),
    Radio("HotKey1Mode", &S::HotKey1Mode, 3),
    Radio("HotKey2Mode", &S::HotKey2Mode, 3),
    Radio("HotKey3Mode", &S::HotKey3Mode, 3),
    Radio("HotKey4Mode", &S::HotKey4Mode, 3),
    Radio("HotKey5Mode", &S::HotKey5Mode, 3),
    Hotkey("UserHotKey1", &S::UserHotKey1),
    Hotkey("UserHotKey2", &S::UserHotKey2),
    Hotkey("UserHotKey3", &S::UserHotKey3),
    Hotkey("UserHotKey4", &S::UserHotKey4),
    Hotkey("UserHotKey5", &S::UserHotKey5),
    Fallback(Plain("SoundEvent1", &S::SoundEvent1), 0),
    Plain("SoundEvent2", &S::SoundEvent2),
    Plain("SoundEvent3", &S::SoundEvent3),
    Plain("SoundEvent4", &S::SoundEvent4),
    Plain("SoundEvent5", &S::SoundEvent5),
    Fallback(Plain("LastSaveFormat", &S::LastSaveFormat), 0),
    Plain("LastSavePath", &S::LastSavePath),
    Plain("AudioFile1Path", &S::AudioFile1Path),
    Plain("AudioFile2Path", &S::AudioFile2Path),
    Plain("AudioFile3Path", &S::AudioFile3Path),
    Plain("AudioFile4Path", &S::AudioFile4Path),
    Plain("AudioFile5Path", &S::AudioFile5Path),
    Fallback(Radio("Sound1", &S::Sound1, 3), 0),
    Fallback(Radio("Sound2", &S::Sound2, 3), 0),
    Fallback(Radio("Sound3", &S::Sound3, 3), 0),
    Fallback(Radio("Sound4", &S::Sound4, 3), 0),
    Fallback(Radio("Sound5", &S::Sound5, 3), 0),
    Plain("ExecuteAfterSaving", &S::ExecuteAfterSaving),
    Radio("ExecuteMode", &S::ExecuteMode, 4),
    Plain("ExecuteCommand", &S::ExecuteCommand),
    Plain("FontName", &S::FontName),
    Plain("InscriptionEnabled", &S::InscriptionEnabled),
    Plain("EnableDateTime", &S::EnableDateTime),
    List("DateTimeFormat", &S::DateTimeFormat, 12),
    Plain("InscriptionText", &S::InscriptionText),
    Fallback(Range("FontSize", &S::FontSize, 4, 72), 12),
    Plain("InscriptionFontColor", &S::InscriptionFontColor),
    Fallback(Plain("InscriptionBackGroundColor", &S::InscriptionBackGroundColor), 0),
    Plain("InscriptionTransporent", &S::InscriptionTransporent),
    Plain("InscriptionStyleBold", &S::InscriptionStyleBold),
    Plain("InscriptionStyleItalic", &S::InscriptionStyleItalic),
    Plain("InscriptionStyleUnderline", &S::InscriptionStyleUnderline),
    Plain("InscriptionStyleStrikeOut", &S::InscriptionStyleStrikeOut),
    List("InscriptionCoordinates", &S::InscriptionCoordinates, 7),
    Range("InsX", &S::InsX, 0, 100),
    Range("InsY", &S::InsY, 0, 100),
    Plain("WarnPrintScreenTakeover", &S::WarnPrintScreenTakeover),
    Plain("SeriesSkipUnchanged", &S::SeriesSkipUnchanged),
    // A number that is no choice leaves the choice as it was, rather than none.
    Radio("FullScreenArea", &S::FullScreenArea, 3),
};

// The number a control ends up holding when given `value`, from the one it held before.
int ClampedNumber(const SettingField& field, int before, std::int32_t value) {
  switch (field.clamp) {
    case Clamp::None:
      return value;
    case Clamp::Range:
      return std::clamp(value, field.min, field.max);
    case Clamp::RadioGroup:
      return value >= field.min && value <= field.max ? value : before;
    case Clamp::List:
      return value >= field.min && value <= field.max ? value : -1;
    case Clamp::WorkMode:
      return value < 0 ? -1 : std::min(value, field.max);
  }
  return before;
}

// Fields by name, the names valid by construction.
std::vector<const SettingField*> Fields(std::initializer_list<std::string_view> names) {
  std::vector<const SettingField*> fields;
  for (std::string_view name : names) fields.push_back(FindSetting(name));
  return fields;
}

// The head given, then every field from FNameFormatAutosave on in writing order.
std::vector<const SettingField*> ReadOrder(std::initializer_list<std::string_view> head) {
  std::vector<const SettingField*> order = Fields(head);
  const SettingField* tail = FindSetting("FNameFormatAutosave");
  for (const SettingField* f = tail; f != kSchema.data() + kSchema.size(); ++f) order.push_back(f);
  return order;
}

}  // namespace

std::span<const SettingField> SettingsSchema() { return kSchema; }

std::span<const SettingField* const> RegistryReadOrder() {
  static const std::vector<const SettingField*> order = ReadOrder(
      {"WorkMode", "QualityJPEG", "IncludeCursor", "CopyImageToClipboard", "PriorityChange",
       "PriorityClass", "PriorityAutoChange", "Coordinates", "Left", "Top", "ConfirmationOnClose",
       "StayOnTop", "TrayIconEnabled"});
  return order;
}

std::span<const SettingField* const> ImportReadOrder() {
  static const std::vector<const SettingField*> order = ReadOrder(
      {"WorkMode", "QualityJPEG", "IncludeCursor", "CopyImageToClipboard", "PriorityChange",
       "Language", "PriorityClass", "PriorityAutoChange", "Coordinates", "Left", "Top",
       "ConfirmationOnClose", "StayOnTop", "TrayIconEnabled"});
  return order;
}

std::int32_t IniFallback(const SettingField& field) {
  return field.iniFallback ? *field.iniFallback : StoredNumber(Settings{}, field);
}

bool NoneTicked(const Settings& settings, const SettingField& field) {
  bool radioGroup = field.clamp == Clamp::RadioGroup || field.clamp == Clamp::WorkMode;
  return radioGroup && StoredNumber(settings, field) < 0;
}

const SettingField* FindSetting(std::string_view name) {
  auto it = std::find_if(kSchema.begin(), kSchema.end(),
                         [name](const SettingField& f) { return f.name == name; });
  return it == kSchema.end() ? nullptr : &*it;
}

bool ApplyStoredNumber(Settings& settings, const SettingField& field, std::int32_t value) {
  if (auto member = std::get_if<int S::*>(&field.member)) {
    settings.*(*member) = ClampedNumber(field, settings.*(*member), value);
    return true;
  }
  if (auto member = std::get_if<bool S::*>(&field.member)) {
    settings.*(*member) = value != 0;
    return true;
  }
  return false;
}

bool ApplyStoredText(Settings& settings, const SettingField& field, std::string value) {
  auto member = std::get_if<std::string S::*>(&field.member);
  if (!member) return false;
  settings.*(*member) = std::move(value);
  return true;
}

std::int32_t StoredNumber(const Settings& settings, const SettingField& field) {
  if (auto member = std::get_if<int S::*>(&field.member)) return settings.*(*member);
  if (auto member = std::get_if<bool S::*>(&field.member)) return settings.*(*member) ? 1 : 0;
  return 0;
}

const std::string& StoredText(const Settings& settings, const SettingField& field) {
  static const std::string kNone;
  auto member = std::get_if<std::string S::*>(&field.member);
  return member ? settings.*(*member) : kNone;
}

bool SameValue(const Settings& a, const Settings& b, const SettingField& field) {
  return field.Type() == ValueType::String ? StoredText(a, field) == StoredText(b, field)
                                           : StoredNumber(a, field) == StoredNumber(b, field);
}

}  // namespace tessellum
