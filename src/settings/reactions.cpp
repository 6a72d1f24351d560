#include "settings/reactions.h"

#include "settings/priority.h"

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

bool SoundEvent(const Settings& s, int event) {
  const bool events[] = {s.SoundEvent1, s.SoundEvent2, s.SoundEvent3, s.SoundEvent4, s.SoundEvent5};
  return events[event - 1];
}

int SoundKind(const Settings& s, int event) {
  const int kinds[] = {s.Sound1, s.Sound2, s.Sound3, s.Sound4, s.Sound5};
  return kinds[event - 1];
}

constexpr int kAudioFileKind = 1;
constexpr int kRunCommandMode = 3;

bool CommandUsable(const Settings& s) {
  return s.ExecuteAfterSaving && s.ExecuteMode == kRunCommandMode;
}

// Sets a dependent control's state: both ways on import, only enabling on load.
void Enable(ReadPhase phase, bool enabled, auto&& apply) {
  if (enabled || phase == ReadPhase::Import) apply(enabled);
}

}  // namespace

void ReactToChange(const SettingField& field, const Settings& settings, SettingsView& view,
                   ReadPhase phase) {
  const std::string_view name = field.name;
  if (name == "WorkMode") {
    view.MarkWorkMode(settings.WorkMode);
  } else if (name == "PriorityChange") {
    SettingsPriorityCheck(settings, view);
  } else if (name == "StayOnTop") {
    view.ApplyStayOnTop(settings.StayOnTop);
  } else if (name == "EnableDateTime") {
    view.EnableDateTimeFormats(settings.EnableDateTime);
  } else if (name == "InscriptionTransporent") {
    view.EnableBackgroundColour(!settings.InscriptionTransporent);
  } else if (name == "ExecuteAfterSaving") {
    view.EnableAfterSaveModes(settings.ExecuteAfterSaving);
    view.EnableCommand(CommandUsable(settings));
  } else if (name == "ExecuteMode") {
    view.EnableCommand(CommandUsable(settings));
  } else if (name == "ManualSerial") {
    view.EnableSeriesQuantity(!settings.ManualSerial);
  } else if (int event = Numbered(name, "SoundEvent")) {
    bool on = SoundEvent(settings, event);
    view.EnableSoundKind(event, on);
    view.EnableSoundFile(event, on && SoundKind(settings, event) == kAudioFileKind);
  } else if (int sound = Numbered(name, "Sound")) {
    // The audio-file button only enables; the other two only disable.
    if (SoundKind(settings, sound) != kAudioFileKind) {
      view.EnableSoundFile(sound, false);
    } else if (SoundEvent(settings, sound)) {
      view.EnableSoundFile(sound, true);
    }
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

void EnableDependentControls(const SettingField& field, const Settings& settings, SettingsView& view,
                             ReadPhase phase) {
  const std::string_view name = field.name;
  if (int event = Numbered(name, "SoundEvent")) {
    Enable(phase, SoundEvent(settings, event), [&](bool on) { view.EnableSoundKind(event, on); });
  } else if (int sound = Numbered(name, "Sound")) {
    bool usable = SoundEvent(settings, sound) && SoundKind(settings, sound) == kAudioFileKind;
    Enable(phase, usable, [&](bool on) { view.EnableSoundFile(sound, on); });
  } else if (name == "ExecuteCommand") {
    Enable(phase, CommandUsable(settings), [&](bool on) { view.EnableCommand(on); });
  }
}

}  // namespace tessellum
