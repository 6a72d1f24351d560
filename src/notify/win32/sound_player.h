// Plays the sound events: the system's sound, audio files through the media control strings, and
// speaker tones.
#pragma once

#include "notify/sounds.h"

namespace tessellum {

class WindowsSoundFiles : public SoundFiles {
 public:
  bool FileExists(const std::string& path) override;
};

// Carries a plan out; file playback goes on in the background, tones block for their length.
void PlaySoundPlan(const SoundPlan& plan);

}  // namespace tessellum
