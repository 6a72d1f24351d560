/*
 * Feeds argument lists to the switch reader and checks the request record it returns, along with
 * the helpers around it: making target paths absolute, quoting a command line for a hand-over, and
 * wording the help and the bad-value message. A bad value is reported inside the record, as a
 * problem kind plus the argument itself, next to whatever good values were read. Paths pass
 * through WithFullTargetPaths before ReadStartupRequests, because the reader refuses a relative
 * target. The switches that take a value are checked with tables in which 0 or an empty path marks
 * a refusal.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/command_line_texts.h"
#include "app/exit_code.h"
#include "app/single_instance.h"
#include "fakes/program_strings.h"

#include <string>
#include <vector>

namespace tessellum {
namespace {

TEST(CommandLine, SwitchesInEitherFormAndAnyCase) {
  // Both prefixes, mixed letter case, and blanks or a control character around the switch must all
  // lead to the same request.
  for (const char* full : {"/screenshot_full", "-screenshot_full", "/SCREENSHOT_FULL",
                           "-Screenshot_Full", "  /screenshot_full\t", "\x01/screenshot_full"}) {
    StartupRequests r = ReadStartupRequests({full});
    EXPECT_TRUE(r.FullShotRequested) << full;
    EXPECT_TRUE(r.OneShot) << full;
    EXPECT_TRUE(r.AnyDeferred()) << full;
  }
}

TEST(CommandLine, EverySwitchSetsItsRequest) {
  StartupRequests r = ReadStartupRequests({"/uninstall"});
  EXPECT_TRUE(r.DeleteSettingsRequested);
  EXPECT_FALSE(r.AnyDeferred());  // the removal is served by the settings load, not the timer
  EXPECT_TRUE(ReadStartupRequests({"-del_settings"}).DeleteSettingsRequested);
  EXPECT_TRUE(ReadStartupRequests({"/Delete_Settings"}).DeleteSettingsRequested);

  // Requests from one list add up instead of replacing each other, and a shot switch among them
  // marks the run as a one-shot.
  r = ReadStartupRequests({"/screenshot_actwin", "-screenshot_selected", "/open_settings"});
  EXPECT_TRUE(r.WindowShotRequested);
  EXPECT_TRUE(r.AreaShotRequested);
  EXPECT_TRUE(r.OpenSettingsRequested);
  EXPECT_TRUE(r.OneShot);
  EXPECT_FALSE(r.FullShotRequested);

  r = ReadStartupRequests({"/mode3", "-MODE1", "/mode3"});
  // The array index is the mode number less one, so /mode3 sets entry 2; naming it twice changes
  // nothing. Modes are deferred requests but do not make a one-shot run.
  EXPECT_EQ(r.ModeRequested, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_FALSE(r.OneShot);
  EXPECT_TRUE(r.AnyDeferred());
  EXPECT_TRUE(ReadStartupRequests({"/mode4"}).ModeRequested[3]);
}

TEST(CommandLine, AnythingElseIsIgnored) {
  // Near misses that must set nothing: no prefix or a wrong one, mode numbers outside 1 to 4, and
  // longer words that begin with a real switch, such as /mode11 or /open_settings_now. A value has
  // to follow a colon, so the forms with an equals sign do not count either.
  StartupRequests r =
      ReadStartupRequests({"", "/", "screenshot_full", "/mode0", "/mode5", "/mode11", "\\mode1",
                          "/open_settings_now", "C:\\file.txt", "/delay=5", "/delays:5",
                          "/file=C:\\a.png", "/filename:C:\\a.png"});
  EXPECT_FALSE(r.AnyDeferred());
  EXPECT_FALSE(r.DeleteSettingsRequested);
  EXPECT_FALSE(r.OneShot);
}


struct DelayCase {
  const char* argument;
  int seconds;  // 0: refused
};

class DelaySwitch : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelaySwitch, TakesWholeSecondsFromOneToSixty) {
  const StartupRequests r = ReadStartupRequests({"/screenshot_full", GetParam().argument});
  EXPECT_EQ(r.DelaySeconds, GetParam().seconds);
  // Zero can stand for a refusal because the smallest accepted delay is 1. The refused argument
  // must come back exactly as it was passed, so that a message can quote it.
  if (GetParam().seconds == 0) {
    EXPECT_EQ(r.Problem, SwitchProblem::kDelay);
    EXPECT_EQ(r.BadArgument, GetParam().argument);
  } else {
    EXPECT_EQ(r.Problem, SwitchProblem::kNone);
    EXPECT_TRUE(r.BadArgument.empty());
  }
}

// Blanks around the whole argument are trimmed, but one after the colon is refused, as are signs,
// fractions and trailing letters. A leading zero is plain decimal, so 07 gives 7. The limits are
// tested from both sides, with 0 and 61 refused and 1 and 60 taken, and the 21-digit number, too
// large for 64 bits, must be refused like any other value over the limit.
INSTANTIATE_TEST_SUITE_P(
    Values, DelaySwitch,
    ::testing::Values(DelayCase{"/delay:1", 1}, DelayCase{"/delay:2", 2}, DelayCase{"-DELAY:60", 60},
                      DelayCase{"/Delay:07", 7}, DelayCase{" /delay:5\t", 5}, DelayCase{"/delay:0", 0},
                      DelayCase{"/delay:61", 0}, DelayCase{"/delay:100000000000000000000", 0},
                      DelayCase{"/delay:abc", 0}, DelayCase{"/delay:", 0}, DelayCase{"/delay", 0},
                      DelayCase{"/delay:-1", 0}, DelayCase{"/delay:+5", 0}, DelayCase{"/delay:5s", 0},
                      DelayCase{"/delay:1.5", 0}, DelayCase{"/delay: 5", 0}));

struct FileCase {
  const char* argument;
  const char* path;  // empty: refused
  // The format follows from the extension: 1 for bmp, 2 for jpg and jpeg, 3 for png, 4 for tif and
  // tiff. A refused path has 0.
  int format;
};

class FileSwitch : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileSwitch, TakesAnAbsolutePathWithThePicturesExtension) {
  const StartupRequests r = ReadStartupRequests({GetParam().argument, "/screenshot_full"});
  EXPECT_EQ(r.TargetFile, GetParam().path);
  EXPECT_EQ(r.TargetFormat, GetParam().format);
  // A shot switch is present in every case, yet SingleShot() holds only when the target was
  // accepted; a refused file must not pass for a run with a target.
  EXPECT_EQ(r.SingleShot(), GetParam().format != 0);
  EXPECT_EQ(r.Problem, GetParam().format != 0 ? SwitchProblem::kNone : SwitchProblem::kFile);
  if (GetParam().format == 0) {
    EXPECT_EQ(r.BadArgument, GetParam().argument);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileSwitch,
    ::testing::Values(
        FileCase{"/file:C:\\Shots\\a.png", "C:\\Shots\\a.png", 3},
        FileCase{"-FILE:C:\\Shots\\A.PNG", "C:\\Shots\\A.PNG", 3},  // the path keeps its letters
        FileCase{"/file:c:\\a.bmp", "c:\\a.bmp", 1},
        FileCase{"/file:D:\\x y\\shot one.jpg", "D:\\x y\\shot one.jpg", 2},
        FileCase{"/file:D:\\x\\b.jpeg", "D:\\x\\b.jpeg", 2},
        FileCase{"/file:D:\\x\\b.TIF", "D:\\x\\b.TIF", 4},
        FileCase{"/file:D:\\x\\b.tiff", "D:\\x\\b.tiff", 4},
        FileCase{"/file:D:\\x.y\\b.c.png", "D:\\x.y\\b.c.png", 3},
        FileCase{"/file:\\\\server\\share\\b.png", "\\\\server\\share\\b.png", 3},
        FileCase{"/file:C:\\Снимки\\экран.png", "C:\\Снимки\\экран.png", 3},
        FileCase{"/file:C:\\Shots\\a.gif", "", 0},
        FileCase{"/file:C:\\Shots\\a", "", 0},
        FileCase{"/file:C:\\Shots\\a.png.", "", 0},
        FileCase{" /file:C:\\Shots\\a.png\t", "C:\\Shots\\a.png", 3},  // the argument is trimmed
        FileCase{"/file:C:\\Shots\\.png", "C:\\Shots\\.png", 3},
        FileCase{"/file:C:\\png", "", 0},
        FileCase{"/file:C:\\Shots\\", "", 0},
        FileCase{"/file:a.png", "", 0},  // relative: made absolute before it is read
        FileCase{"/file:\\a.png", "", 0},
        FileCase{"/file:C:a.png", "", 0},
        FileCase{"/file:", "", 0},
        FileCase{"/file", "", 0},
        FileCase{"/file:C:\\a.png:stream", "", 0},
        FileCase{"/file:C:\\a:b.png", "", 0},
        FileCase{"/file:C:\\*.png", "", 0},
        FileCase{"/file:C:\\a?.png", "", 0},
        FileCase{"/file:C:\\a|b.png", "", 0},
        FileCase{"/file:C:\\a\"b.png", "", 0},
        FileCase{"/file:C:\\a<b>.png", "", 0},
        FileCase{"/file:C:\\a/b.png", "", 0},
        FileCase{"/file:C:\\a\x01.png", "", 0},
        FileCase{"/file:C:\\x\\NUL.png", "", 0},
        FileCase{"/file:C:\\x\\com1.bmp", "", 0},
        FileCase{"/file:C:\\x\\console.bmp", "C:\\x\\console.bmp", 1},
        FileCase{"/file:\\\\.\\C:\\a.png", "", 0},
        FileCase{"/file:\\\\?\\C:\\a.png", "", 0},
        FileCase{"/file:\\\\server\\a.png", "", 0},
        FileCase{"/file:\\\\\\share\\a.png", "", 0}));

TEST(CommandLine, OverwriteAndHelpAreFlags) {
  // The switch takes no value, so a form with a colon is not the flag.
  EXPECT_TRUE(ReadStartupRequests({"/overwrite"}).Overwrite);
  EXPECT_TRUE(ReadStartupRequests({"-OVERWRITE"}).Overwrite);
  EXPECT_FALSE(ReadStartupRequests({"/overwrite:yes"}).Overwrite);
  // Asking for help is a request of its own and leaves nothing for the deferred work.
  for (const char* help : {"/?", "-?", "/help", "/HELP", "-Help"}) {
    const StartupRequests r = ReadStartupRequests({help});
    EXPECT_TRUE(r.HelpRequested) << help;
    EXPECT_FALSE(r.AnyDeferred()) << help;
  }
  EXPECT_FALSE(ReadStartupRequests({"?"}).HelpRequested);
  EXPECT_FALSE(ReadStartupRequests({"/helpme"}).HelpRequested);
}

// A delay or a target on its own asks for nothing to run.
TEST(CommandLine, ADelayOrATargetAloneRequestsNothing) {
  const StartupRequests r = ReadStartupRequests({"/delay:3", "/file:C:\\a.png", "/overwrite"});
  EXPECT_FALSE(r.AnyDeferred());
  EXPECT_FALSE(r.OneShot);
  EXPECT_EQ(r.Problem, SwitchProblem::kNone);
}

TEST(CommandLine, TheFirstBadValueIsNamedAndTheLastGoodOneHolds) {
  // The first two values are bad in different ways. The problem and the named argument stay with
  // the first of them, yet the good delay that comes later is still stored.
  StartupRequests r = ReadStartupRequests({"/delay:abc", "/file:C:\\a.gif", "/delay:5"});
  EXPECT_EQ(r.Problem, SwitchProblem::kDelay);
  EXPECT_EQ(r.BadArgument, "/delay:abc");
  EXPECT_EQ(r.DelaySeconds, 5);
  // Of two good targets the later one wins, and its format must replace the earlier one together
  // with the path.
  r = ReadStartupRequests({"/file:C:\\a.png", "/file:C:\\b.tif"});
  EXPECT_EQ(r.TargetFile, "C:\\b.tif");
  EXPECT_EQ(r.TargetFormat, 4);
}

TEST(CommandLine, TargetPathsAreMadeAbsoluteBeforeTheyAreHandedOn) {
  // Records each path handed to the callback, which shows that only arguments with a prefixed file
  // switch and a path after it are resolved.
  std::vector<std::string> asked;
  auto full = [&](const std::string& path) {
    asked.push_back(path);
    // An empty result means the path could not be made absolute; the argument must then stay as it
    // was written.
    return path == "unreadable" ? std::string() : "C:\\Work\\" + path;
  };
  const std::vector<std::string> arguments = {"/screenshot_full", " -FILE:shot.png ", "/file:", "unreadable",
                                              "/file:unreadable", "file:x.png"};
  // The rewritten argument comes out in one form, trimmed and with a lower-case /file: whatever
  // its prefix and case were, while everything else passes through unchanged and in its place.
  EXPECT_EQ(WithFullTargetPaths(arguments, full),
            (std::vector<std::string>{"/screenshot_full", "/file:C:\\Work\\shot.png", "/file:", "unreadable",
                                      "/file:unreadable", "file:x.png"}));
  // Has to be checked before the next statement, which runs the callback again and adds to the
  // list.
  EXPECT_EQ(asked, (std::vector<std::string>{"shot.png", "unreadable"}));
  // The empty and the unresolved targets survive the rewrite, so the reader still finds them and
  // reports the problem.
  EXPECT_EQ(ReadStartupRequests(WithFullTargetPaths(arguments, full)).Problem, SwitchProblem::kFile);
}

TEST(CommandLine, ABadValueIsNamedInTheUsersLanguage) {
  testing::ProgramStrings table;
  Strings strings(table);
  // The message is a general sentence, the argument on a line of its own, then the help for that
  // one switch. No language is set before this point, so it is the default, English.
  EXPECT_EQ(BadSwitchMessage(strings, ReadStartupRequests({"/screenshot_full", "/delay:abc"})),
            "A command-line switch has a value the program cannot use:\n/delay:abc\n\nThe switch /delay:N waits N "
            "seconds before the shot, N from 1 to 60. ");
  strings.SetLanguage(kRussian);
  const std::string file = BadSwitchMessage(strings, ReadStartupRequests({"/file:C:\\Снимок.gif"}));
  // rfind with position 0 can match only at the very start, which makes this a "begins with"
  // check; the rest of the switch's help is left open.
  EXPECT_EQ(file.rfind("Ключ командной строки задан с неверным значением:\n/file:C:\\Снимок.gif\n\nКлюч /file:", 0),
            0u)
      << file;
}

// The help names every switch the command line reads, in both languages.
TEST(CommandLine, TheHelpListsEverySwitch) {
  testing::ProgramStrings table;
  Strings strings(table);
  for (LanguageId language : {kEnglish, kRussian}) {
    strings.SetLanguage(language);
    const std::string help = CommandLineHelp(strings);
    // N is a placeholder in the help and no valid delay, so /delay:1 is what the reader gets for
    // that entry.
    for (const char* written : {"/screenshot_full", "/screenshot_actwin", "/screenshot_selected", "/delay:N",
                                "/overwrite", "/mode1", "/mode2", "/mode3", "/mode4", "/open_settings",
                                "/del_settings", "/uninstall", "/delete_settings", "/?", "/help"}) {
      EXPECT_NE(help.find(written), std::string::npos) << language << " " << written;
      // Each is a switch the program knows.
      const StartupRequests r = ReadStartupRequests({std::string(written) == "/delay:N" ? "/delay:1" : written});
      // A switch counts as known when it leaves a trace in the record. The flags and the delay are
      // asked for separately because AnyDeferred() does not cover them.
      EXPECT_TRUE(r.AnyDeferred() || r.DeleteSettingsRequested || r.Overwrite || r.HelpRequested ||
                  r.DelaySeconds > 0)
          << written;
    }
    // The placeholder for the path is translated, so this switch is checked outside the shared
    // list.
    EXPECT_NE(help.find(language == kEnglish ? "/file:PATH" : "/file:ПУТЬ"), std::string::npos);
    for (const char* extension : {".bmp", ".jpg", ".jpeg", ".png", ".tif", ".tiff"}) {
      EXPECT_NE(help.find(extension), std::string::npos) << extension;
    }
    // The upper limit is built from the constant, so the help text must change along with
    // kMaxDelaySeconds.
    EXPECT_NE(help.find("1 " + std::string(language == kEnglish ? "to " : "до ") + std::to_string(kMaxDelaySeconds)),
              std::string::npos);
  }
}

// The codes the help gives are the codes a run ends with.
TEST(CommandLine, TheHelpGivesTheExitCodes) {
  testing::ProgramStrings table;
  Strings strings(table);
  const std::string help = CommandLineHelp(strings);
  // Each meaning begins with a blank because it is joined directly to the code's number: the help
  // must have the two side by side.
  const std::pair<ExitCode, const char*> codes[] = {
      {ExitCode::kDone, " when the shot is in place"},
      {ExitCode::kBadSwitch, " for a switch with a bad value"},
      {ExitCode::kCaptureFailed, " when the screen could not be read"},
      {ExitCode::kWriteFailed, " when the file could not be written"},
      {ExitCode::kTargetExists, " when the file is there already"},
      {ExitCode::kCancelled, " when the shot was cancelled"},
      {ExitCode::kNoAnswer, " when the running program did not answer"},
      {ExitCode::kBusy, " when it is busy with another shot"},
  };
  for (const auto& [code, meaning] : codes) {
    EXPECT_NE(help.find(std::to_string(ExitCodeValue(code)) + meaning), std::string::npos) << meaning;
  }
  strings.SetLanguage(kRussian);
  const std::string russian = CommandLineHelp(strings);
  // The Russian help is searched for the bare numbers in the form " 4 - ", not for the wording
  // after them.
  for (int code : {0, 2, 4, 5, 6, 7, 8, 9}) {
    EXPECT_NE(russian.find(" " + std::to_string(code) + " - "), std::string::npos) << code;
  }
}

// "/edit:PATH" keeps the path as written, spaces and all (the system has taken the command line's
// quotes off, wherever they stood), and through a hand-over's quoting; a missing path is refused as
// a missing value of any switch is.
TEST(CommandLine, EditTakesThePathOfAPicture) {
  struct EditCase {
    const char* argument;
    const char* path;  // "": refused
  };
  for (const EditCase& c : {EditCase{R"(/edit:C:\Pictures\a.png)", R"(C:\Pictures\a.png)"},
                            EditCase{R"(/edit:C:\My Pictures\a b.png)", R"(C:\My Pictures\a b.png)"},
                            EditCase{R"(  /edit:C:\My Pictures\a b.png  )", R"(C:\My Pictures\a b.png)"},
                            EditCase{R"(-EDIT:d:\x\Снимок.JPG)", R"(d:\x\Снимок.JPG)"},
                            EditCase{R"(/edit:C:\notes.txt)", R"(C:\notes.txt)"},  // the reader decides
                            EditCase{R"(/edit:)", ""},
                            EditCase{R"(/edit:   )", ""},
                            EditCase{R"(/edit)", ""},
                            EditCase{R"(-Edit)", ""}}) {
    SCOPED_TRACE(c.argument);
    // Sends the argument through the quoting and splitting of a hand-over, behind a program name,
    // so two parts have to come back.
    const auto parts = SplitQuotedCommandLine(QuotedCommandLine({"tessellum.exe", c.argument}));
    // Stops the test here on a failed split, since the loop below reads the second part.
    ASSERT_TRUE(parts && parts->size() == 2);
    // The argument as typed and the one that went through the quoting must read the same.
    for (const std::string& argument : {std::string(c.argument), (*parts)[1]}) {
      const StartupRequests r = ReadStartupRequests({argument});
      EXPECT_EQ(r.EditFile, c.path);
      // The first character is the terminating zero when the path is empty, which marks a refusal.
      EXPECT_EQ(r.Problem, *c.path ? SwitchProblem::kNone : SwitchProblem::kEdit);
      // An accepted edit is deferred work, but it counts neither as a shot nor as a one-shot run.
      EXPECT_EQ(r.AnyDeferred(), *c.path != 0);
      EXPECT_FALSE(r.ShotRequested());
      EXPECT_FALSE(r.OneShot);
    }
  }
  // "/editor:..." is another word, and ignored.
  EXPECT_TRUE(ReadStartupRequests({"/editor:C:\\a.png"}).EditFile.empty());
}

TEST(CommandLine, AnEditSwitchWithoutAPathIsNamedWithWhatItTakes) {
  testing::ProgramStrings table;
  Strings strings(table);
  // The blank value is quoted back as typed, followed by the help for this switch alone.
  EXPECT_EQ(BadSwitchMessage(strings, ReadStartupRequests({"/edit:"})),
            "A command-line switch has a value the program cannot use:\n/edit:\n\nThe switch /edit:PATH opens the "
            "picture in the file PATH (BMP, JPEG, PNG, TIFF, GIF) in the editor. ");
  strings.SetLanguage(kRussian);
  EXPECT_NE(BadSwitchMessage(strings, ReadStartupRequests({"/edit"})).find("Ключ /edit:ПУТЬ открывает"),
            std::string::npos);
}

TEST(CommandLine, ARelativeEditPathIsMadeFullForTheRunningCopy) {
  auto full = [](const std::string& path) { return path == "bad" ? std::string() : "C:\\Work\\" + path; };
  // Edit and file switches are resolved in the same pass. Both edit prefixes come out as /edit:, a
  // blank inside the path is kept, and the empty and the unresolvable paths stay as written.
  EXPECT_EQ(WithFullTargetPaths({"/edit:a b.png", "-EDIT:x.png", "/edit:", "/edit:bad", "/file:s.png"}, full),
            (std::vector<std::string>{"/edit:C:\\Work\\a b.png", "/edit:C:\\Work\\x.png", "/edit:", "/edit:bad",
                                      "/file:C:\\Work\\s.png"}));
}

}  // namespace
}  // namespace tessellum
