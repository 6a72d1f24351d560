// Plays the sound events: the system's sound, audio files through the media control strings, and
// speaker tones.
#pragma once

#include <windows.h>

#include <functional>

#include "notify/sounds.h"

namespace tessellum {

class WindowsSoundFiles : public SoundFiles {
 public:
  bool FileExists(const std::string& path) override;
};

// The three system calls that make a sound, so that a test can hear what a plan asks for.
struct SoundCalls {
  std::function<BOOL(UINT type)> messageBeep;
  std::function<BOOL(DWORD frequency, DWORD duration)> beep;
  std::function<void(const wchar_t* command)> mediaCommand;  // without result buffer or window
};

// MessageBeep, Beep and mciSendString.
SoundCalls SystemSoundCalls();

// Carries a plan out; file playback goes on in the background, tones block for their length. A
// tone the speaker cannot make falls back to the system's sound.
void PlaySoundPlan(const SoundPlan& plan, const SoundCalls& calls = SystemSoundCalls());

}  // namespace tessellum
