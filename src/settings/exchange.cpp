#include "settings/exchange.h"

#include "lang/text_ids.h"
#include "settings/ini_section.h"
#include "settings/schema.h"

namespace tessellum {

namespace {

std::string_view Extension(std::string_view name) {
  size_t dot = name.find_last_of('.');
  size_t separator = name.find_last_of("\\/:");
  if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
    return {};
  }
  return name.substr(dot);
}

bool IsIniExtension(std::string_view extension) {
  if (extension.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    char c = extension[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ".ini"[i]) return false;
  }
  return true;
}

void ImportFile(const std::string& path, Settings& settings, SettingsPorts& ports, IniFiles& files) {
  auto file = files.Open(path);
  if (!file) return;
  if (!file->Readable()) {
    // Gone since it was chosen, or held by another program: that is not a file of wrong contents.
    ports.messages.Show(
        ports.strings.Lookup(kTextCannotReadFile) + file->FullName() + ports.strings.Lookup(kTextCannotReadFileReasons),
        MessageKind::Error);
    return;
  }
  IniSection section(*file, kIniSection);
  auto ask = [&](int id, MessageKind kind) {
    return ports.messages.Show(ports.strings.Lookup(id), kind) == Answer::Yes;
  };
  if (!section.HasKeys()) {
    ports.messages.Show(ports.strings.Lookup(kTextNotSettingsFile), MessageKind::Error);
    return;
  }
  std::int32_t version = section.ReadNumber(Setting(SettingKey::AppVersion).name).value_or(kSettingsVersion);
  if (version > kSettingsVersion && !ask(832, MessageKind::Warning)) return;
  if (version < kSettingsVersion && !ask(833, MessageKind::Warning)) return;
  ReadValues(section, ImportReadOrder(), settings, ports.ReadingFor(ChangeOrigin::Import));
}

}  // namespace

std::string ExportTargetName(const std::string& chosen) {
  std::string_view extension = Extension(chosen);
  if (IsIniExtension(extension)) return chosen.substr(0, chosen.size() - extension.size()) + ".ini";
  return chosen + ".ini";
}

void ExportSettings(Settings& settings, SettingsPorts& ports, ExchangeDialogs& dialogs, IniFiles& files) {
  auto chosen = dialogs.ChooseExportFile(std::string(kExportFileName));
  if (!chosen) return;
  auto file = files.Open(ExportTargetName(*chosen));
  if (!file) return;
  WindowPosition position = ports.view.window.MainWindowPosition();
  settings.Left = position.left;
  settings.Top = position.top;
  IniSection section(*file, kIniSection);
  // Written whole or not at all: a full disk must not leave a part of the new file in the old one's
  // place.
  if (!WriteAllValues(section, settings) || !file->Save()) {
    ports.messages.Show(
        ports.strings.Lookup(kTextCannotSave) + file->FullName() + ports.strings.Lookup(kTextCannotSaveReasons),
        MessageKind::Error);
  }
}

void ImportSettings(Settings& settings, SettingsPorts& ports, ExchangeDialogs& dialogs, IniFiles& files) {
  auto chosen = dialogs.ChooseImportFile();
  if (!chosen) return;
  ImportFile(*chosen, settings, ports, files);
  ports.view.pages.TranslateProgramInterface();
}

}  // namespace tessellum
