#include "settings/reactions.h"

namespace tessellum {

void ReactToChange(const SettingField& field, const Settings& settings, SettingsView& view,
                   ReadPhase phase) {
  // A load comes before the hotkey and tray handlers are bound: only an import reaches them.
  const bool imported = phase == ReadPhase::Import;
  switch (field.key) {
    case SettingKey::StayOnTop:
      view.ApplyStayOnTop(settings.StayOnTop);
      break;
    case SettingKey::TrayIconEnabled:
      if (imported) view.TrayIconOptionChanged();
      break;
    case SettingKey::HotKey1Mode:
    case SettingKey::HotKey2Mode:
    case SettingKey::HotKey3Mode:
    case SettingKey::HotKey4Mode:
    case SettingKey::HotKey5Mode:
      if (imported) view.HotkeyChoiceChanged(field.number);
      break;
    case SettingKey::UserHotKey1:
    case SettingKey::UserHotKey2:
    case SettingKey::UserHotKey3:
    case SettingKey::UserHotKey4:
    case SettingKey::UserHotKey5:
      if (imported) view.HotkeyCombinationChanged(field.number);
      break;
    default:
      break;
  }
}

}  // namespace tessellum
