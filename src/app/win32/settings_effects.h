// What a setting sets off beyond the record: the pages' edits, a load or an import reach the main
// window (its place, stay-on-top, its texts), the tray icon and the hotkeys from here, and the
// pages learn here what they show besides the record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/win32/adapters.h"
#include "app/win32/global_hotkeys.h"
#include "app/win32/main_window_presence.h"
#include "app/win32/settings_pages.h"
#include "app/win32/shot_in_hand.h"
#include "app/win32/starter_messages.h"
#include "app/win32/tray_presence.h"
#include "settings/settings.h"
#include "settings/settings_ports.h"
#include "settings/settings_view.h"
#include "ui/window.h"

namespace tessellum {

class SettingsEffects : private SettingsReactions, private SettingsPagesHost {
 public:
  // `startedUp` tells whether the start-up sequence has ended: the hotkey choices react only then.
  SettingsEffects(const ui::Window& window, Settings& settings, const AppFlags& flags, Adapters& adapters,
                  MainWindowPresence& mainWindow, SettingsPages& pages, TrayPresence& tray, GlobalHotkeys& hotkeys,
                  ShotInHand& shot, StarterMessages& messages, std::function<bool()> startedUp);

  SettingsPagesHost& PagesHost() { return *this; }

  // The ports of a load, a save, an import and an export of the settings.
  SettingsPorts SettingsPortsBundle() override;

 private:
  // SettingsPagesHost.
  void OnFieldEdited(const SettingField& field) override;
  RuntimeFacts PageFacts() override;
  void OnFurnitureBuilt() override;
  void OnEveryPartBuilt() override;
  bool OneShot() override { return flags_.oneShot; }
  bool Ended() override { return flags_.ended; }

  // SettingsReactions: the tray icon and the hotkeys belong to the window, and move with it.
  void ApplyStayOnTop(bool onTop) override;
  void TrayIconOptionChanged() override { tray_.OptionChanged(); }
  void HotkeyChoiceChanged(int hotkey) override;
  void HotkeyCombinationChanged(int hotkey) override { hotkeys_.OnCombination(hotkey); }

  const ui::Window& window_;
  Settings& settings_;
  const AppFlags& flags_;
  Adapters& adapters_;
  MainWindowPresence& mainWindow_;
  SettingsPages& pages_;
  TrayPresence& tray_;
  GlobalHotkeys& hotkeys_;
  ShotInHand& shot_;
  StarterMessages& messages_;
  std::function<bool()> startedUp_;
};

}  // namespace tessellum
