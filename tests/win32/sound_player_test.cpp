// Each sound event from its settings to the system calls that make it heard: MessageBeep, Beep and
// the media command strings, recorded instead of played. The audio files are real files, so that
// a missing one, an .ogg and a path with blanks meet the system's own file checks.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "notify/win32/sound_player.h"
#include "ui/text.h"

namespace tessellum {
namespace {

// What the system was asked to do, one line a call.
class RecordedCalls {
 public:
  // The callbacks keep a pointer to this object, so it must outlive the SoundCalls it hands out.
  // All three write to one list, which therefore also holds the order between different kinds of
  // call.
  SoundCalls Calls() {
    return {[this](UINT type) {
              calls_.push_back(L"MessageBeep " + std::to_wstring(type));
              return TRUE;
            },
            [this](DWORD frequency, DWORD duration) {
              calls_.push_back(L"Beep " + std::to_wstring(frequency) + L" " + std::to_wstring(duration));
              // The call is recorded before its result is given, so a beep that fails still
              // appears in the list.
              return speakerWorks_;
            },
            [this](const wchar_t* command) { calls_.push_back(L"MCI " + std::wstring(command)); }};
  }
  // The flag is read at each Beep, so this also affects callbacks already handed out.
  void BreakSpeaker() { speakerWorks_ = FALSE; }
  const std::vector<std::wstring>& Made() const { return calls_; }

 private:
  std::vector<std::wstring> calls_;
  BOOL speakerWorks_ = TRUE;
};

// A folder with a blank in its name holding the audio files of the cases.
class SoundFolder {
 public:
  // The process id keeps test programs running at the same time out of each other's folder.
  SoundFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    path_ = std::wstring(base) + L"tessellum sounds " + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
    for (const wchar_t* name : {L"Shot Sound.WAV", L"tune.mp3", L"voice.wma", L"music.ogg"}) {
      // CREATE_ALWAYS empties a file left by an earlier run with the same process id instead of
      // failing on it.
      HANDLE file = CreateFileW((path_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      DWORD written = 0;
      // Four bytes make a file that exists and is not empty. It need not be playable, because the
      // media commands are recorded, not run.
      WriteFile(file, "RIFF", 4, &written, nullptr);
      CloseHandle(file);
    }
  }
  // The files go first, since RemoveDirectoryW refuses a folder that is not empty; this list must
  // stay the same as the constructor's.
  ~SoundFolder() {
    for (const wchar_t* name : {L"Shot Sound.WAV", L"tune.mp3", L"voice.wma", L"music.ogg"}) {
      DeleteFileW((path_ + L"\\" + name).c_str());
    }
    RemoveDirectoryW(path_.c_str());
  }
  std::string File(const char* name) const { return ui::Narrow(path_) + "\\" + name; }

 private:
  std::wstring path_;
};

// Events count from 1 and the arrays from 0, so event 3 is kept at place 2. An event of 0 would
// turn into a huge index.
void SetEvent(Settings& settings, int event, bool on, int kind, const std::string& file) {
  const auto place = static_cast<size_t>(event - 1);
  settings.SoundEvents[place] = on;
  settings.Sounds[place] = kind;
  settings.AudioFilePaths[place] = file;
}

// The alias is closed before it is opened again, as a sound played earlier may still hold it. The
// quotes keep a path with blanks in one piece.
std::vector<std::wstring> MediaPlays(const std::string& path) {
  return {L"MCI Close MM", L"MCI Open \"" + ui::Widen(path) + L"\" Alias MM", L"MCI Play MM"};
}

// One row of the table. When playsFile is true the expected calls are built from the file's path
// and the expected field is not looked at. In the rows, kind 0 is the system's sound, 1 a file and
// 2 the speaker.
struct EventCase {
  const char* what;
  int event;
  bool on;
  int kind;
  const char* file;  // in the sound folder; empty for none
  bool oneShot;
  bool playsFile;                      // the file's media commands
  std::vector<std::wstring> expected;  // otherwise these calls, or none
};

TEST(SoundPlayer, EachEventReachesTheSystemCallItsSettingsDecide) {
  SoundFolder folder;
  const std::vector<std::wstring> systemSound = {L"MessageBeep 0"};  // MB_OK
  const std::vector<EventCase> cases = {
      {"an event that is off", 1, false, 0, "", false, false, {}},
      {"an event that is off, with a file", 3, false, 1, "tune.mp3", false, false, {}},
      {"the system's sound", 2, true, 0, "", false, false, systemSound},
      {"a .WAV file in a folder with blanks", 1, true, 1, "Shot Sound.WAV", false, true, {}},
      {"an .mp3 file for a mode", 3, true, 1, "tune.mp3", false, true, {}},
      {"a .wma file for a mode", 5, true, 1, "voice.wma", false, true, {}},
      {"an .ogg file", 1, true, 1, "music.ogg", false, false, systemSound},
      {"a missing file", 4, true, 1, "gone.wav", false, false, systemSound},
      {"no file at all", 2, true, 1, "", false, false, systemSound},
      {"the shot of a one-shot run", 1, true, 1, "Shot Sound.WAV", true, false, systemSound},
      {"a mode of a one-shot run", 2, true, 1, "tune.mp3", true, true, {}},
      {"the shot's speaker pattern", 1, true, 2, "", false, false,
       {L"Beep 600 45", L"Beep 900 45", L"Beep 1200 45", L"Beep 1575 45"}},
      {"manual mode's tone", 2, true, 2, "", false, false, {L"Beep 500 30"}},
      {"autosave mode's tone", 3, true, 2, "", false, false, {L"Beep 800 30"}},
      {"continuous mode's tone", 4, true, 2, "", false, false, {L"Beep 1100 30"}},
      {"clipboard mode's tone", 5, true, 2, "", false, false, {L"Beep 1400 30"}},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    Settings settings;
    // All five events are switched off first, so the defaults of the record cannot add a sound and
    // the row's own event alone decides.
    for (int event = 1; event <= 5; ++event) SetEvent(settings, event, false, 0, "");
    // A row without a file must give an empty path; File would turn it into the folder's path with
    // a backslash at the end.
    const std::string file = *c.file ? folder.File(c.file) : "";
    SetEvent(settings, c.event, c.on, c.kind, file);
    WindowsSoundFiles files;
    RecordedCalls system;
    // PlanSound looks at the real files and decides, and PlaySoundPlan carries the decision out on
    // the recorder, so a row checks both halves together.
    PlaySoundPlan(PlanSound(c.event, settings, c.oneShot, files), system.Calls());
    EXPECT_EQ(system.Made(), c.playsFile ? MediaPlays(file) : c.expected);
  }
}

TEST(SoundPlayer, ASpeakerThatFailsGivesTheSystemsSoundInstead) {
  Settings settings;
  SetEvent(settings, 1, true, 2, "");
  WindowsSoundFiles files;
  RecordedCalls system;
  system.BreakSpeaker();
  PlaySoundPlan(PlanSound(1, settings, false, files), system.Calls());
  // The shot's pattern has four tones, but the first failure ends it: the tones of 900, 1200 and
  // 1575 are not tried, and one MessageBeep takes their place.
  EXPECT_EQ(system.Made(), (std::vector<std::wstring>{L"Beep 600 45", L"MessageBeep 0"}));
}

}  // namespace
}  // namespace tessellum
