/*
 * Passes the change of one field on to the view, picked by the field's key; a field without a case
 * here has no reaction. The record must hold the new value before the call, because the place on
 * top is read from it.
 */
#include "settings/reactions.h"

namespace tessellum {

void ReactToChange(const SettingField& field, const Settings& settings, SettingsReactions& view,
                   ChangeOrigin origin) {
  // A load comes before the hotkey and tray handlers are bound: only later changes reach them.
  const bool bound = origin != ChangeOrigin::Load;
  switch (field.key) {
    case SettingKey::StayOnTop:
      // Needs no bound handler, so it is applied on a load too.
      view.ApplyStayOnTop(settings.StayOnTop);
      break;
    case SettingKey::TrayIconEnabled:
      if (bound) view.TrayIconOptionChanged();
      break;
    case SettingKey::HotKey1Mode:
    case SettingKey::HotKey2Mode:
    case SettingKey::HotKey3Mode:
    case SettingKey::HotKey4Mode:
    case SettingKey::HotKey5Mode:
    case SettingKey::HotKey6Mode:
      // The number tells the view which hotkey changed.
      if (bound) view.HotkeyChoiceChanged(field.number);
      break;
    case SettingKey::UserHotKey1:
    case SettingKey::UserHotKey2:
    case SettingKey::UserHotKey3:
    case SettingKey::UserHotKey4:
    case SettingKey::UserHotKey5:
    case SettingKey::UserHotKey6:
      if (bound) view.HotkeyCombinationChanged(field.number);
      break;
    default:
      break;
  }
}

}  // namespace tessellum
