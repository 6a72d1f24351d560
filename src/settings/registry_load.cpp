#include "settings/registry_load.h"

#include "settings/removal.h"

namespace tessellum {

namespace {

// Asks whether settings of another version are to be discarded; true when they are.
bool DiscardOtherVersion(StoredKey& key, SettingsPorts& ports) {
  auto ask = [&](int id) {
    return ports.messages.Show(ports.strings.Lookup(id), MessageKind::Warning) == Answer::Yes;
  };
  const std::string_view versionName = Setting(SettingKey::AppVersion).name;
  auto version = key.ReadNumber(versionName);
  if (!version) {
    // A version of another type is still a version: the settings of another one, kept on No.
    return key.HasValue(versionName) ? ask(830) : true;
  }
  bool discard = false;
  if (*version < kSettingsVersion && ask(830)) discard = true;
  if (*version > kSettingsVersion && ask(829)) discard = true;
  return discard;
}

}  // namespace

LoadOutcome LoadSettings(Settings& settings, AutostartChoice& autostart, const LoadRequest& request,
                         SettingsPorts& ports, const std::function<bool()>& checkRunning) {
  bool resetStored = false;
  ReadContext reading = ports.ReadingFor(ChangeOrigin::Load);
  if (auto key = ports.store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::ReadWrite)) {
    // The stored language first, so that the questions below speak it; without one that can be
    // read, the system's, as at a first start.
    ChooseSystemLanguage(settings, ports.environment, ports.strings);
    const SettingField* language[] = {&Setting(SettingKey::Language)};
    ReadValues(*key, language, settings, reading);
    if (!checkRunning()) return LoadOutcome::EndProcess;
    switch (RemoveSettings(true, request.deleteSettingsRequested, request.isAdmin, settings, ports)) {
      case RemoveOutcome::EndProcess:
        return LoadOutcome::EndProcess;
      case RemoveOutcome::Removed:
        return LoadOutcome::Continue;
      case RemoveOutcome::NotRemoved:
        break;
    }
    resetStored = DiscardOtherVersion(*key, ports);
    if (!resetStored) {
      // A value the key lacks, or holds in a form that cannot be read, is what a first start would
      // have given: the folders in the pictures folder, not the built-in last resort.
      SetDefaultSettings(settings, ports.environment, ports.strings);
      ReadValues(*key, RegistryReadOrder(), settings, reading);
    }
  } else {
    ChooseSystemLanguage(settings, ports.environment, ports.strings);
    if (!checkRunning()) return LoadOutcome::EndProcess;
    if (RemoveSettings(false, request.deleteSettingsRequested, request.isAdmin, settings, ports) ==
        RemoveOutcome::EndProcess) {
      return LoadOutcome::EndProcess;
    }
    SetDefaultSettings(settings, ports.environment, ports.strings);
  }

  if (resetStored) {
    DeleteOldSettings(ports.store, request.isAdmin);
    ChooseSystemLanguage(settings, ports.environment, ports.strings);
    SetDefaultSettings(settings, ports.environment, ports.strings);
  } else {
    autostart = ProbeAutostart(ports.store, autostart);
  }
  return LoadOutcome::Continue;
}

}  // namespace tessellum
