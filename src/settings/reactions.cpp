#include "settings/reactions.h"

namespace tessellum {

namespace {

// The number N of a field named prefix + N + suffix (N from 1 to 5), or 0.
int Numbered(std::string_view name, std::string_view prefix, std::string_view suffix = {}) {
  if (name.size() != prefix.size() + 1 + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return 0;
  }
  char digit = name[prefix.size()];
  return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

}  // namespace

void ReactToChange(const SettingField& field, const Settings& settings, SettingsView& view,
                   ReadPhase phase) {
  const std::string_view name = field.name;
  if (name == "WorkMode") {
    view.MarkWorkMode(settings.WorkMode);
  } else if (name == "StayOnTop") {
    view.ApplyStayOnTop(settings.StayOnTop);
  } else if (phase == ReadPhase::Import) {
    if (name == "TrayIconEnabled") {
      view.TrayIconOptionChanged();
    } else if (int hotkey = Numbered(name, "HotKey", "Mode")) {
      view.HotkeyChoiceChanged(hotkey);
    }
  }
  if (phase == ReadPhase::Import) {
    if (int hotkey = Numbered(name, "UserHotKey")) view.HotkeyCombinationChanged(hotkey);
  }
}

}  // namespace tessellum
