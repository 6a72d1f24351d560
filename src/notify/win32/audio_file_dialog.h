// The open dialog of the events page's Browse buttons, filtered to the audio files it plays.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tessellum {

// The full path of the chosen file; nothing when the user cancels. `filter` is in the string
// table's form ("Audiofiles (WAVE/MP3/WMA)|*.wav;*.mp3;*.wma").
std::optional<std::string> ChooseAudioFile(HWND owner, const std::string& filter);

}  // namespace tessellum
