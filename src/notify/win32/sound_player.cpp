#include "notify/win32/sound_player.h"

#include <windows.h>
#include <mmsystem.h>

#include "ui/text.h"

namespace tessellum {

bool WindowsSoundFiles::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ui::Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void PlaySoundPlan(const SoundPlan& plan) {
  switch (plan.kind) {
    case SoundPlan::kSilent:
      return;
    case SoundPlan::kDefaultSound:
      MessageBeep(MB_OK);
      return;
    case SoundPlan::kAudioFile:
      // The results are ignored: a busy device or a broken file only means no sound.
      for (const std::string& command : MediaCommands(plan.file)) {
        mciSendStringW(ui::Widen(command).c_str(), nullptr, 0, nullptr);
      }
      return;
    case SoundPlan::kSpeaker:
      for (const Tone& tone : plan.tones) {
        if (!Beep(static_cast<DWORD>(tone.frequency), static_cast<DWORD>(tone.duration))) {
          MessageBeep(MB_OK);
          return;
        }
      }
      return;
  }
}

}  // namespace tessellum
