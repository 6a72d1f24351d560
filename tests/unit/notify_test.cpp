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
                    ShellRequest{"notepad", "", "\"C:\\Shots\\a.png\"", 1}},
        CommandCase{"%APPDIR%\\conv.exe %FILENAME%", "C:\\x.png",
                    ShellRequest{"C:\\App\\conv.exe", "", " \"C:\\x.png\"", 1}},
        // The test button: no file, and the command still gets its argument, empty.
        CommandCase{"notepad %FILENAME%", "", ShellRequest{"notepad", "", "\"\"", 1}},
        CommandCase{"  \t calc.exe  ", "", ShellRequest{"calc.exe", "", "", 1}},
        CommandCase{"\"C:\\Tools\\viewer.exe\"", "", ShellRequest{"C:\\Tools\\viewer.exe", "", "", 1}},
        // A quote followed by a blank that ends the text does not close the program.
        CommandCase{"\"C:\\a b\\x.exe", "", std::nullopt},
        CommandCase{"   ", "", std::nullopt},
        // Inserted text is not scanned again; other percent texts stay.
        CommandCase{"run %FILENAME% %path%", "%APPDIR%.png",
                    ShellRequest{"run", "", "\"%APPDIR%.png\" %path%", 1}},
        CommandCase{"%Appdir%", "", ShellRequest{"C:\\App", "", "", 1}},
        // cmd: a command word first leaves nothing for cmd to strip.
        CommandCase{"cmd /c copy %FILENAME% D:\\backup\\", "C:\\Shots\\x&mkdir INJ&.png",
                    ShellRequest{"cmd", "", "/c copy \"C:\\Shots\\x&mkdir INJ&.png\" D:\\backup\\", 1}},
        // A text for cmd that begins with a quote gets the pair cmd drops.
        CommandCase{"cmd /c %APPDIR%\\backup.cmd %FILENAME%", "C:\\x&y.png",
                    ShellRequest{"cmd", "", "/c \"\"C:\\App\\backup.cmd\" \"C:\\x&y.png\"\"", 1}},
        CommandCase{"C:\\Windows\\System32\\CMD.EXE /s /K \"%APPDIR%\\backup.cmd\" %FILENAME%", "C:\\x&y.png",
                    ShellRequest{"C:\\Windows\\System32\\CMD.EXE", "",
                                 "/s /K \"\"C:\\App\\backup.cmd\" \"C:\\x&y.png\"\"", 1}},
        // ... unless the user has put it there already.
        CommandCase{"cmd.exe /c \"\"%APPDIR%\\backup.cmd\" %FILENAME%\"", "C:\\x&y.png",
                    ShellRequest{"cmd.exe", "", "/c \"\"C:\\App\\backup.cmd\" \"C:\\x&y.png\"\"", 1}},
        // Another program of a similar name is no cmd.
        CommandCase{"\"C:\\Tools\\cmd helper.exe\" /c %FILENAME%", "C:\\x&y.png",
                    ShellRequest{"C:\\Tools\\cmd helper.exe", "", " /c \"C:\\x&y.png\"", 1}},
        CommandCase{"cmd /q %FILENAME%", "C:\\x&y.png", ShellRequest{"cmd", "", "/q \"C:\\x&y.png\"", 1}}));

struct FillCase {
  std::string command;
  std::string path;
  std::string filled;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.command << " with " << c.path; }

class FillCommandVariablesTest : public ::testing::TestWithParam<FillCase> {};

// Whatever the path holds, it reaches the program as one argument, and never as a command of its own.
TEST_P(FillCommandVariablesTest, KeepsEachValueOneArgument) {
  EXPECT_EQ(FillCommandVariables(GetParam().command, GetParam().path, "C:\\My App"), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FillCommandVariablesTest,
    ::testing::Values(
        FillCase{"copy %FILENAME% D:\\backup\\", "C:\\Users\\Anna Maria\\Pictures\\a b.png",
                 "copy \"C:\\Users\\Anna Maria\\Pictures\\a b.png\" D:\\backup\\"},
        FillCase{"copy %FILENAME% D:\\", "C:\\Shots\\x&mkdir INJ&.png", "copy \"C:\\Shots\\x&mkdir INJ&.png\" D:\\"},
        FillCase{"view %filename%", "C:\\a;b^c%PATH%d.png", "view \"C:\\a;b^c%PATH%d.png\""},
        FillCase{"view %FILENAME%", "C:\\Снимки\\кадр 1.png", "view \"C:\\Снимки\\кадр 1.png\""},
        // In the user's own quotes: as it is.
        FillCase{"view \"%FILENAME%\" /x", "C:\\a b&c.png", "view \"C:\\a b&c.png\" /x"},
        FillCase{"\"%APPDIR%\\conv.exe\" in", "C:\\a.png", "\"C:\\My App\\conv.exe\" in"},
        // At the start and at the end, the whole word quoted.
        FillCase{"%APPDIR%\\conv.exe %FILENAME%", "C:\\a b.png", "\"C:\\My App\\conv.exe\" \"C:\\a b.png\""},
        // Twice, in two words and in one.
        FillCase{"cmp %FILENAME% %FILENAME%", "C:\\a b.png", "cmp \"C:\\a b.png\" \"C:\\a b.png\""},
        FillCase{"cat %FILENAME%%FILENAME%", "C:\\a b", "cat \"C:\\a bC:\\a b\""},
        // A word's own quotes go when the word is quoted as a whole.
        FillCase{"conv /in:\"x y\"%FILENAME%", "C:\\a b.png", "conv \"/in:x yC:\\a b.png\""},
        // A backslash that ends the word does not escape the closing quote.
        FillCase{"xcopy a.png %APPDIR%\\", "", "xcopy a.png \"C:\\My App\\\\\""},
        FillCase{"notepad %FILENAME%", "", "notepad \"\""},
        // A blank inside the user's quotes belongs to the word.
        FillCase{"tool \"a b\"%FILENAME%", "C:\\x.png", "tool \"a bC:\\x.png\""},
        FillCase{"short", "C:\\x.png", "short"}));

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
