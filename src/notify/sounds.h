// What each of the five sound events plays: nothing, the system's sound, an audio file, or a tone
// pattern on the PC speaker.
#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"

namespace tessellum {

// Event 1 is the shot; events 2 to 5 announce work modes 0 to 3 chosen by the mode hotkey.
enum SoundEvent { kShotSound = 1, kManualModeSound, kAutosaveModeSound, kSeriesModeSound, kClipboardModeSound };

struct Tone {
  int frequency;  // hertz
  int duration;   // milliseconds
  bool operator==(const Tone&) const = default;
};

struct SoundPlan {
  enum Kind { kSilent, kDefaultSound, kAudioFile, kSpeaker } kind = kSilent;
  std::string file;         // kAudioFile
  std::vector<Tone> tones;  // kSpeaker
};

// Port: whether a file is there to be played.
class SoundFiles {
 public:
  virtual ~SoundFiles() = default;
  virtual bool FileExists(const std::string& path) = 0;
};

// The event's plan from its settings. A missing file, or one that is not .wav, .mp3 or .wma, gives
// the system's sound; so does the shot sound of a run that ends right after its shot.
SoundPlan PlanSound(int event, const Settings& settings, bool oneShot, SoundFiles& files);

// The speaker pattern of an event.
std::vector<Tone> SpeakerPattern(int event);

// The media command strings that play a file under the alias MM, closing the one before. The path
// is quoted so that a file without a short name plays too.
std::vector<std::string> MediaCommands(const std::string& path);

}  // namespace tessellum
