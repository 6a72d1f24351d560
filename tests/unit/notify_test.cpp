#include <gtest/gtest.h>

#include <set>

#include "notify/after_save.h"
#include "notify/sounds.h"

namespace tessellum {
namespace {

class FakeSoundFiles : public SoundFiles {
 public:
  std::set<std::string> files;
  bool FileExists(const std::string& path) override { return files.count(path) != 0; }
};

TEST(PlanSound, EachKindOfEachEvent) {
  FakeSoundFiles files;
  files.files = {"C:\\Sounds\\Shot.MP3", "C:\\Sounds\\a.ogg", "C:\\Sounds\\mode.wav"};
  Settings s;
  s.SoundEvents[0] = true;
  s.Sounds[0] = 1;
  s.AudioFilePaths[0] = "C:\\Sounds\\Shot.MP3";
  SoundPlan plan = PlanSound(kShotSound, s, false, files);
  EXPECT_EQ(plan.kind, SoundPlan::kAudioFile);
  EXPECT_EQ(plan.file, "C:\\Sounds\\Shot.MP3");

  // A run for one shot ends before a file could be heard.
  EXPECT_EQ(PlanSound(kShotSound, s, true, files).kind, SoundPlan::kDefaultSound);
  s.AudioFilePaths[0] = "C:\\Sounds\\a.ogg";
  EXPECT_EQ(PlanSound(kShotSound, s, false, files).kind, SoundPlan::kDefaultSound);
  s.AudioFilePaths[0] = "C:\\Sounds\\missing.wav";
  EXPECT_EQ(PlanSound(kShotSound, s, false, files).kind, SoundPlan::kDefaultSound);
  s.Sounds[0] = 0;
  EXPECT_EQ(PlanSound(kShotSound, s, false, files).kind, SoundPlan::kDefaultSound);
  s.Sounds[0] = 2;
  plan = PlanSound(kShotSound, s, false, files);
  EXPECT_EQ(plan.kind, SoundPlan::kSpeaker);
  EXPECT_EQ(plan.tones, (std::vector<Tone>{{600, 45}, {900, 45}, {1200, 45}, {1575, 45}}));
  s.SoundEvents[0] = false;
  EXPECT_EQ(PlanSound(kShotSound, s, false, files).kind, SoundPlan::kSilent);

  // The mode events: the one-shot rule is the shot's alone.
  s.SoundEvents[3] = true;
  s.Sounds[3] = 2;
  EXPECT_EQ(PlanSound(kSeriesModeSound, s, false, files).tones, (std::vector<Tone>{{1100, 30}}));
  s.SoundEvents[1] = true;
  s.Sounds[1] = 1;
  s.AudioFilePaths[1] = "C:\\Sounds\\mode.wav";
  EXPECT_EQ(PlanSound(kManualModeSound, s, true, files).kind, SoundPlan::kAudioFile);
  EXPECT_EQ(PlanSound(kClipboardModeSound, s, false, files).kind, SoundPlan::kSilent);  // off by default
  EXPECT_EQ(SpeakerPattern(kManualModeSound), (std::vector<Tone>{{500, 30}}));
  EXPECT_EQ(SpeakerPattern(kAutosaveModeSound), (std::vector<Tone>{{800, 30}}));
  EXPECT_EQ(SpeakerPattern(kClipboardModeSound), (std::vector<Tone>{{1400, 30}}));
}

TEST(MediaCommands, CloseOpenQuotedPlay) {
  EXPECT_EQ(MediaCommands("C:\\My Sounds\\Shot.MP3"),
            (std::vector<std::string>{"Close MM", "Open \"C:\\My Sounds\\Shot.MP3\" Alias MM", "Play MM"}));
}

struct CommandCase {
  std::string command;
  std::string path;
  std::optional<ShellRequest> expected;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.command << " with " << c.path; }

class CommandRequestTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandRequestTest, SplitsProgramAndParameters) {
  EXPECT_EQ(CommandRequest(GetParam().command, GetParam().path, "C:\\App"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandRequestTest,
    ::testing::Values(
        CommandCase{"\"C:\\Tools\\My Viewer.exe\" \"%FILENAME%\"", "C:\\Shots\\a b.jpg",
                    ShellRequest{"C:\\Tools\\My Viewer.exe", "", " \"C:\\Shots\\a b.jpg\"", 1}},
        CommandCase{"notepad %filename%", "C:\\Shots\\a.png",
                    ShellRequest{"notepad", "", "C:\\Shots\\a.png", 1}},
        CommandCase{"%APPDIR%\\conv.exe %FILENAME%", "C:\\x.png",
                    ShellRequest{"C:\\App\\conv.exe", "", "C:\\x.png", 1}},
        // The test button: no file, so the text ends in a blank that does not split it.
        CommandCase{"notepad %FILENAME%", "", ShellRequest{"notepad ", "", "", 1}},
        CommandCase{"  \t calc.exe  ", "", ShellRequest{"calc.exe", "", "", 1}},
        CommandCase{"\"C:\\Tools\\viewer.exe\"", "", ShellRequest{"C:\\Tools\\viewer.exe", "", "", 1}},
        // A quote followed by a blank that ends the text does not close the program.
        CommandCase{"\"C:\\a b\\x.exe", "", std::nullopt},
        CommandCase{"   ", "", std::nullopt},
        // Inserted text is not scanned again; other percent texts stay.
        CommandCase{"run %FILENAME% %path%", "%APPDIR%.png",
                    ShellRequest{"run", "", "%APPDIR%.png %path%", 1}},
        CommandCase{"%Appdir%", "", ShellRequest{"C:\\App", "", "", 1}}));

TEST(AfterSaveRequest, TheFourActionsAndOff) {
  Settings s;
  const std::string path = "C:\\My Shots\\x.jpg";
  EXPECT_EQ(AfterSaveRequest(s, path, "C:\\App"), std::nullopt);
  s.ExecuteAfterSaving = true;
  s.ExecuteMode = 0;
  EXPECT_EQ(AfterSaveRequest(s, path, "C:\\App"), (ShellRequest{"C:\\My Shots\\", "", "", 9}));
  s.ExecuteMode = 1;
  EXPECT_EQ(AfterSaveRequest(s, path, "C:\\App"), (ShellRequest{path, "", "", 9}));
  s.ExecuteMode = 2;
  EXPECT_EQ(AfterSaveRequest(s, path, "C:\\App"),
            (ShellRequest{"rundll32.exe", "open", "shell32.dll,OpenAs_RunDLL C:\\My Shots\\x.jpg", 1}));
  s.ExecuteMode = 3;
  s.ExecuteCommand = "mspaint \"%FILENAME%\"";
  EXPECT_EQ(AfterSaveRequest(s, path, "C:\\App"), (ShellRequest{"mspaint", "", "\"C:\\My Shots\\x.jpg\"", 1}));
}

}  // namespace
}  // namespace tessellum
