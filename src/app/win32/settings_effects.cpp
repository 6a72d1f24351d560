#include "app/win32/settings_effects.h"

#include <utility>

#include "output/win32/stale_temporary_files.h"
#include "settings/reactions.h"
#include "settings/win32/program_file.h"

namespace tessellum {

SettingsEffects::SettingsEffects(const ui::Window& window, Settings& settings, const AppFlags& flags,
                                 Adapters& adapters, MainWindowPresence& mainWindow, SettingsPages& pages,
                                 TrayPresence& tray, GlobalHotkeys& hotkeys, ShotInHand& shot,
                                 StarterMessages& messages, std::function<bool()> startedUp)
    : window_(window),
      settings_(settings),
      flags_(flags),
      adapters_(adapters),
      mainWindow_(mainWindow),
      pages_(pages),
      tray_(tray),
      hotkeys_(hotkeys),
      shot_(shot),
      messages_(messages),
      startedUp_(std::move(startedUp)) {}

SettingsPorts SettingsEffects::SettingsPortsBundle() {
  return {adapters_.store,   messages_,        adapters_.strings, adapters_.defaults,
          {mainWindow_, pages_, *this}, hotkeys_.Names(), ProgramFilePath()};
}

void SettingsEffects::OnFieldEdited(const SettingField& field) {
  if (field.key == SettingKey::Language) {
    // The whole interface changes language at once; the lists keep their selections.
    adapters_.strings.SetLanguage(settings_.Language);
    pages_.TranslateProgramInterface();
  }
  ReactToChange(field, settings_, *this, ChangeOrigin::UserEdit);
}

RuntimeFacts SettingsEffects::PageFacts() {
  return {flags_.isAdmin, pages_.Model().Autostart(), hotkeys_.TrayOptionLocked(), hotkeys_.Marks()};
}

void SettingsEffects::OnFurnitureBuilt() {
  shot_.AttachPreview(pages_.PreviewControl());
  if (!settings_.Coordinates) mainWindow_.CentreMainWindow();
}

void SettingsEffects::OnEveryPartBuilt() {
  // Then the screen reader's thread makes its first, slow copies, still while the run idles: at
  // once after the start they would hold up a first opening of the settings.
  shot_.StartCaptureThread();
  // What cut writes left behind is looked for once a start that stays has nothing else to do.
  RemoveStaleTemporaryFilesInBackground(settings_);
}

void SettingsEffects::ApplyStayOnTop(bool onTop) {
  // Before the end of start-up the tray icon and the hotkeys are not there yet to be moved.
  if (!flags_.keepRunning) {
    mainWindow_.KeepOnTop(onTop);
    return;
  }
  // The tray icon and the hotkeys belong to the window: they are taken off around the change.
  if (settings_.TrayIconEnabled) tray_.Hide();
  hotkeys_.SetHotkeysRegistered(false);
  mainWindow_.KeepOnTop(settings_.StayOnTop);
  if (settings_.TrayIconEnabled) tray_.Show();
  hotkeys_.SetHotkeysRegistered(true);
}

void SettingsEffects::HotkeyChoiceChanged(int hotkey) {
  if (startedUp_()) hotkeys_.OnChoice(hotkey);
}

}  // namespace tessellum
