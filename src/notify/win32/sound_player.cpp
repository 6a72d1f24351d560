/*
 * Carries a SoundPlan out through the three calls in SoundCalls, and answers PlanSound's question
 * whether an audio file exists.
 */
#include "notify/win32/sound_player.h"

#include <mmsystem.h>

#include "ui/text.h"

namespace tessellum {

bool WindowsSoundFiles::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ui::Widen(path).c_str());
  // A folder does not count, even one named like "tune.wav".
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

SoundCalls SystemSoundCalls() {
  return {[](UINT type) { return MessageBeep(type); },
          [](DWORD frequency, DWORD duration) { return Beep(frequency, duration); },
          // The results are ignored: a busy device or a broken file only means no sound.
          [](const wchar_t* command) { mciSendStringW(command, nullptr, 0, nullptr); }};
}

void PlaySoundPlan(const SoundPlan& plan, const SoundCalls& calls) {
  switch (plan.kind) {
    case SoundPlan::kSilent:
      return;
    case SoundPlan::kDefaultSound:
      calls.messageBeep(MB_OK);
      return;
    case SoundPlan::kAudioFile:
      // Sent in the order given: Close, Open, Play. With nothing open yet Close fails, which does
      // no harm as results are ignored.
      for (const std::string& command : MediaCommands(plan.file)) {
        calls.mediaCommand(ui::Widen(command).c_str());
      }
      return;
    case SoundPlan::kSpeaker:
      for (const Tone& tone : plan.tones) {
        // The first tone that fails ends the pattern, so the system's sound is heard once and not
        // once per tone.
        if (!calls.beep(static_cast<DWORD>(tone.frequency), static_cast<DWORD>(tone.duration))) {
          calls.messageBeep(MB_OK);
          return;
        }
      }
      return;
  }
}

}  // namespace tessellum
