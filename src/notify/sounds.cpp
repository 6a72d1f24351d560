/*
 * Turns a sound event and the settings into a SoundPlan, without playing anything itself. An event
 * out of range, switched off or of an unknown kind gives the silent plan; an audio file that
 * cannot be used gives the system's sound.
 */
#include "notify/sounds.h"

namespace tessellum {

namespace {

// Refers to the path inside the Settings it was made from, so it must not outlive them.
struct EventSettings {
  bool on;
  int kind;
  const std::string& file;
};

// The settings of an event from 1 to 5.
EventSettings SettingsOf(int event, const Settings& s) {
  const auto place = static_cast<size_t>(event - 1);
  return {s.SoundEvents[place], s.Sounds[place], s.AudioFilePaths[place]};
}

bool IsPlayedExtension(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t separator = path.find_last_of("\\/:");
  // In "C:\my.wav\tune" the last dot (5) comes before the last separator (9): it belongs to the
  // folder, and the file has no extension.
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return false;
  std::string extension = path.substr(dot);
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension == ".wav" || extension == ".mp3" || extension == ".wma";
}

SoundPlan Default() { return {SoundPlan::kDefaultSound, {}, {}}; }

}  // namespace

std::vector<Tone> SpeakerPattern(int event) {
  switch (event) {
    case kShotSound: return {{600, 45}, {900, 45}, {1200, 45}, {1575, 45}};
    case kManualModeSound: return {{500, 30}};
    case kAutosaveModeSound: return {{800, 30}};
    case kSeriesModeSound: return {{1100, 30}};
    case kClipboardModeSound: return {{1400, 30}};
    default: return {};
  }
}

SoundPlan PlanSound(int event, const Settings& settings, bool oneShot, SoundFiles& files) {
  // SettingsOf indexes its arrays with event - 1 unchecked, so this test must come first.
  if (event < kShotSound || event > kClipboardModeSound) return {};
  EventSettings e = SettingsOf(event, settings);
  if (!e.on) return {};
  switch (e.kind) {
    case 0:
      return Default();
    case 1:
      if (!files.FileExists(e.file) || !IsPlayedExtension(e.file)) return Default();
      // The program ends right after a one-shot save, before a file could be heard.
      if (event == kShotSound && oneShot) return Default();
      return {SoundPlan::kAudioFile, e.file, {}};
    case 2:
      return {SoundPlan::kSpeaker, {}, SpeakerPattern(event)};
    default:
      return {};
  }
}

std::vector<std::string> MediaCommands(const std::string& path) {
  // Order matters: an alias still in use would make Open fail, so Close comes first.
  return {"Close MM", "Open \"" + path + "\" Alias MM", "Play MM"};
}

}  // namespace tessellum
