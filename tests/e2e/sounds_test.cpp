// Sound events with audio files the program meets in the wild, through the system's real sound
// calls: a shot and a round of the mode switch each sound, and the program goes on working. Which
// call each event makes is checked on the recorded calls of the Windows tests.
#include <gtest/gtest.h>

#include <cstring>

#include "driver.h"

namespace e2e {
namespace {

// A tenth of a second of silence as a PCM wave file: mono, 8 bits, 8000 samples a second.
std::vector<std::uint8_t> SilentWave() {
  const std::uint32_t samples = 800;
  std::vector<std::uint8_t> bytes(44 + samples, 0x80);
  auto put32 = [&](size_t at, std::uint32_t value) { std::memcpy(&bytes[at], &value, 4); };
  auto put16 = [&](size_t at, std::uint16_t value) { std::memcpy(&bytes[at], &value, 2); };
  std::memcpy(&bytes[0], "RIFF", 4);
  put32(4, 36 + samples);
  std::memcpy(&bytes[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);     // PCM
  put16(22, 1);     // channels
  put32(24, 8000);  // samples a second
  put32(28, 8000);  // bytes a second
  put16(32, 1);     // block size
  put16(34, 8);     // bits a sample
  std::memcpy(&bytes[36], "data", 4);
  put32(40, samples);
  return bytes;
}

struct AudioCase {
  const char* what;
  const wchar_t* name;  // in the scenario's folder
  bool written;         // whether the file is there
};

class SoundsWithAudioFiles : public CleanSettingsTest, public ::testing::WithParamInterface<AudioCase> {};

TEST_P(SoundsWithAudioFiles, NeitherAShotNorAModeSwitchStopsTheProgram) {
  TempDirectory folder;
  const std::wstring audio = folder.Path() + L"\\" + GetParam().name;
  if (GetParam().written) WriteFileBytes(audio, SilentWave());
  TempDirectory shots;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", shots.Path());
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  for (int event = 1; event <= 5; ++event) {
    const std::wstring number = std::to_wstring(event);
    registry::WriteNumber((L"SoundEvent" + number).c_str(), 1);
    registry::WriteNumber((L"Sound" + number).c_str(), 1);
    registry::WriteText((L"AudioFile" + number + L"Path").c_str(), audio);
  }
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return shots.Files().size() == 1; }));
  // Round the four work modes, each with its sound, back to autosave.
  for (int press = 0; press < 4; ++press) PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);
  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return shots.Files().size() == 2; }));
  EXPECT_TRUE(program.Running());
}

INSTANTIATE_TEST_SUITE_P(E2e, SoundsWithAudioFiles,
                         ::testing::Values(AudioCase{"MissingFile", L"gone.wav", false},
                                           AudioCase{"OggFile", L"music.ogg", true},
                                           AudioCase{"WaveInAFolderWithBlanks", L"Shot Sound.wav", true}),
                         [](const ::testing::TestParamInfo<AudioCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace e2e
