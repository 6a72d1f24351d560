/*
 * Writes the record to the registry, either whole when the program has unsaved settings or just
 * the one-shot values. The window position goes into the record first, so that the values written
 * include it.
 */
#include "settings/registry_save.h"

namespace tessellum {

void SaveSettings(Settings& settings, AutostartChoice autostart, bool isAdmin, SettingsSaved& saved,
                  SettingsPorts& ports) {
  if (saved.Saved()) return;
  ports.view.pages.ShowFirstSettingsTab();
  WindowPosition position = ports.view.window.MainWindowPosition();
  settings.Left = position.left;
  settings.Top = position.top;

  bool complete = true;
  if (auto key = ports.store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Create)) {
    complete = WriteAllValues(*key, settings);
  }
  // Runs even when some values could not be written; its outcome does not affect whether the
  // record counts as saved.
  UpdateAutostart(ports.store, autostart, isAdmin, ports.programPath);
  if (complete) saved.Stored();
}

void SaveOneShotValues(KeyValueStore& store, const Settings& settings) {
  if (auto key = store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Create)) {
    WriteOneShotValues(*key, settings);
  }
}

}  // namespace tessellum
