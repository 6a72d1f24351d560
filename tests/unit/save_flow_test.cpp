// The save flow against fakes of all its ports: names, taken names, the manual mode's question
// and dialog loop, the failure ends of each work mode, and what follows a save.
#include <algorithm>

#include <gtest/gtest.h>

#include "fakes/fake_file_system.h"
#include "fakes/fake_save_ports.h"
#include "fakes/program_strings.h"
#include "output/encode.h"
#include "output/save_flow.h"

namespace tessellum {
namespace {

using namespace testing;
using Calls = std::vector<std::string>;

class SaveFlowTest : public ::testing::Test {
 protected:
  SaveFlowTest() {
    files.AddDirectory("C:\\Shots");
    files.AddDirectory("C:\\Series");
    files.AddDirectory("C:\\x");
    settings.DirAutosave = "C:\\Shots";
    settings.DirSaveSerial = "C:\\Series";
    settings.NameAutosave = "Screenshot-";
    settings.NumberAutosave = 5;
    settings.GraphFormatAutosave = 1;  // JPEG
    settings.WorkMode = 1;
    // The writer's results come back to the flow as the window hands them on.
    writer.written = [this](const WriteResult& result) { flow.Written(result); };
  }

  std::string Text(int id) const { return strings.Lookup(id); }
  std::string CannotSave(const std::string& path) const { return "ShowError " + Text(840) + path + Text(841); }
  std::string Rewrite(const std::string& path) const { return "AskYesNo " + path + Text(800); }
  // The files of a folder other than those the test put there.
  bool Holds(const std::string& path) const {
    auto names = files.Files();
    return std::find(names.begin(), names.end(), path) != names.end();
  }
  void NewShot() { shot = Image::Allocate(4, 3, 32); }

  CallLog log;
  FakeFileSystem files{log};
  FakeClock clock;
  FakeSaveBoxes boxes{log};
  FakePictureSaveDialog dialog{log};
  FakeMainWindow window{log};
  FakeSeries series{log};
  FakeProgramRun run{log};
  FakePriority priority{log};
  FakeShotSound sound{log};
  FakeAfterSaveAction afterSave{log};
  FakeShotQueue writer{files};
  ProgramStrings table;
  Strings strings{table};
  Settings settings;
  Image shot = Image::Allocate(4, 3, 32);
  SaveFlow flow{settings, shot, strings,
                SavePorts{files, clock, boxes, dialog, window, series, run, run, priority, sound, afterSave, writer}};
};

// --- Automatic names ---------------------------------------------------------------------------

struct NameCase {
  const char* name;
  bool series;
  std::string directory;
  int nameFormat;
  std::string text;
  int counter;
  std::string written;
  int counterAfter;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class AutomaticNames : public SaveFlowTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(AutomaticNames, BuildTheNameAtTheClockAndAdvanceTheCounter) {
  const NameCase& c = GetParam();
  clock.now = {2012, 3, 5, 14, 3, 7};
  if (c.series) {
    settings.WorkMode = 2;
    settings.DirSaveSerial = c.directory;
    settings.FNameFormatSerial = c.nameFormat;
    settings.NameSerial = c.text;
    settings.NumberSerial = c.counter;
    settings.GraphFormatSerial = 2;  // PNG
    series.afterSaveDue = true;  // the last shot hands its file on
    flow.AutosaveSerial();
    EXPECT_EQ(settings.NumberSerial, c.counterAfter);
    EXPECT_EQ(settings.NumberAutosave, 5) << "the other profile is left alone";
  } else {
    settings.DirAutosave = c.directory;
    settings.FNameFormatAutosave = c.nameFormat;
    settings.NameAutosave = c.text;
    settings.NumberAutosave = c.counter;
    flow.AutosaveScreenshot();
    EXPECT_EQ(settings.NumberAutosave, c.counterAfter);
  }
  EXPECT_EQ(log.calls, (Calls{"Wrote " + c.written, "PlaySoundAfterSave", "ExecuteAfterSave " + c.written}));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFlow, AutomaticNames,
    ::testing::Values(
        NameCase{"DateFirst", false, "C:\\Shots", 0, "x", 4, "C:\\Shots\\05,03,12(14-03-07).jpg", 4},
        NameCase{"TimeFirst", false, "C:\\Shots", 1, "x", 4, "C:\\Shots\\14-03-07(05,03,12).jpg", 4},
        NameCase{"EmptyTextAndClosingBackslash", false, "C:\\Shots\\", 2, "", 0, "C:\\Shots\\Screenshot-0.jpg", 1},
        NameCase{"TextAndNumber", false, "C:\\Shots", 2, "Shot", 17, "C:\\Shots\\Shot17.jpg", 18},
        NameCase{"CounterWraps", false, "C:\\Shots", 2, "", 99999, "C:\\Shots\\Screenshot-99999.jpg", 0},
        NameCase{"SeriesProfile", true, "C:\\Series", 2, "Ser-", 3, "C:\\Series\\Ser-3.png", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFlowTest, TheDirectoryFieldShowsTheDirectoryActuallyUsed) {
  // Every missing level is made, and the field shows what was used.
  settings.DirAutosave = "\\Shots\\a\\b";
  flow.AutosaveScreenshot();
  EXPECT_EQ(settings.DirAutosave, "C:\\Program Files\\Tessellum\\Shots\\a\\b");
  EXPECT_TRUE(Holds("C:\\Program Files\\Tessellum\\Shots\\a\\b\\Screenshot-5.jpg"));
  EXPECT_EQ(log.calls, (Calls{"MakeDirectory C:\\Program Files\\Tessellum\\Shots",
                              "MakeDirectory C:\\Program Files\\Tessellum\\Shots\\a",
                              "MakeDirectory C:\\Program Files\\Tessellum\\Shots\\a\\b",
                              "Wrote C:\\Program Files\\Tessellum\\Shots\\a\\b\\Screenshot-5.jpg",
                              "PlaySoundAfterSave", "ExecuteAfterSave C:\\Program Files\\Tessellum\\Shots\\a\\b\\Screenshot-5.jpg"}));
}

TEST_F(SaveFlowTest, AFolderThatCannotBeMadeIsToldOfOnceAndKept) {
  // No drive D: the shots go to the program directory, the user is told once, the field is kept.
  settings.DirAutosave = "D:\\a\\b\\c";
  const std::string notice = "ShowNotice " + Text(842) + "D:\\a\\b\\c" + Text(843) +
                             "C:\\Program Files\\Tessellum" + Text(844);
  for (int shots = 0; shots < 2; ++shots) {
    NewShot();
    flow.AutosaveScreenshot();
  }
  EXPECT_EQ(settings.DirAutosave, "D:\\a\\b\\c");
  EXPECT_TRUE(Holds("C:\\Program Files\\Tessellum\\Screenshot-5.jpg"));
  EXPECT_TRUE(Holds("C:\\Program Files\\Tessellum\\Screenshot-6.jpg"));
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), notice), 1);
  // The notice follows the shot's hand-over: a series shot taken while it is open is a new one.
  EXPECT_EQ(log.calls.at(3), "BringToForeground");
  EXPECT_EQ(log.calls.at(4), notice);
}

TEST_F(SaveFlowTest, ARunForOneShotEndsOnlyOnceTheFallbackIsRead) {
  settings.DirAutosave = "D:\\Shots";
  run.oneShot = true;
  writer.holding = true;
  bool endedWhileOpen = false;
  boxes.whileOpen = [&] {
    writer.WriteAll();  // the write's result arrives while the box is open
    endedWhileOpen = std::count(log.calls.begin(), log.calls.end(), "QuitAfterOneShot") > 0;
  };
  flow.AutosaveScreenshot();
  EXPECT_FALSE(endedWhileOpen);
  EXPECT_EQ(log.calls.back(), "QuitAfterOneShot");
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "QuitAfterOneShot"), 1);
}

// --- Taken names in the automatic modes -----------------------------------------------------------

struct TakenCase {
  const char* name;
  int workMode;
  bool renameAutosave, renameSerial;
  std::vector<std::string> present;
  std::string written;  // empty: nothing
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

class TakenNames : public SaveFlowTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TakenNames, AreNumberedOrReplacedByTheModeInForce) {
  const TakenCase& c = GetParam();
  settings.WorkMode = c.workMode;
  settings.RenameAutosave = c.renameAutosave;
  settings.RenameSerial = c.renameSerial;
  for (const auto& path : c.present) files.AddFile(path);

  flow.SaveScreenshot("C:\\Shots\\Screenshot-5", 2);

  if (c.written.empty()) {
    EXPECT_EQ(log.calls, Calls{});
  } else {
    EXPECT_EQ(log.calls.at(0), "Wrote " + c.written);
    EXPECT_EQ(files.Bytes(c.written).at(0), 0xFF) << "the new shot, a JPEG";
  }
  bool replaced = false;
  for (const auto& path : c.present) {
    if (path == c.written) {
      replaced = true;
    } else {
      EXPECT_EQ(files.Bytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'})) << path;
    }
  }
  EXPECT_EQ(files.Files().size(), c.present.size() + (c.written.empty() || replaced ? 0 : 1))
      << "nothing else is left";
  EXPECT_EQ(files.OpenTemporaryFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFlow, TakenNames,
    ::testing::Values(
        TakenCase{"FirstFreeNumber", 1, true, false,
                  {"C:\\Shots\\Screenshot-5.jpg", "C:\\Shots\\Screenshot-5(1).jpg"},
                  "C:\\Shots\\Screenshot-5(2).jpg"},
        TakenCase{"LetterCaseDoesNotMatter", 1, true, false, {"C:\\SHOTS\\SCREENSHOT-5.JPG"},
                  "C:\\Shots\\Screenshot-5(1).jpg"},
        TakenCase{"OtherExtensionsDoNotCount", 1, false, false, {"C:\\Shots\\Screenshot-5.png"},
                  "C:\\Shots\\Screenshot-5.jpg"},
        TakenCase{"RenamingOffReplaces", 1, false, true, {"C:\\Shots\\Screenshot-5.jpg"},
                  "C:\\Shots\\Screenshot-5.jpg"},
        TakenCase{"SeriesRenames", 2, false, true, {"C:\\Shots\\Screenshot-5.jpg"},
                  "C:\\Shots\\Screenshot-5(1).jpg"},
        TakenCase{"SeriesRenamingOffReplaces", 2, true, false,
                  {"C:\\Shots\\Screenshot-5.jpg", "C:\\Shots\\Screenshot-5(1).jpg"}, "C:\\Shots\\Screenshot-5.jpg"},
        TakenCase{"ClipboardModeNeverWrites", 3, true, true, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Renaming off: the shot replaces the file of its name and its attempt ends as any written one.
TEST_F(SaveFlowTest, WithRenamingOffAnAutosaveReplacesTheFileOfItsName) {
  settings.RenameAutosave = false;
  settings.PriorityChange = settings.PriorityAutoChange = true;
  run.oneShot = true;
  files.AddFile("C:\\Shots\\Screenshot-5.jpg");
  flow.AwaitNextSave();
  flow.AutosaveScreenshot();
  EXPECT_EQ(log.calls, (Calls{"Wrote C:\\Shots\\Screenshot-5.jpg", "AwaitedSaved", "PlaySoundAfterSave",
                              "ExecuteAfterSave C:\\Shots\\Screenshot-5.jpg", "RestoreNormalPriority",
                              "QuitAfterOneShot"}));
  EXPECT_EQ(files.Bytes("C:\\Shots\\Screenshot-5.jpg").at(0), 0xFF);
  EXPECT_EQ(files.Files().size(), 1u) << "no temporary file left";
  EXPECT_TRUE(shot.Empty());
  EXPECT_EQ(settings.NumberAutosave, 6);
}

// A series of time names, several shots a second, renaming off: every shot is handed to the
// writer and written in order, each replacing the one before of the same second.
TEST_F(SaveFlowTest, WithRenamingOffEveryShotOfASeriesIsWrittenThoughTheNamesRepeat) {
  writer.holding = true;
  settings.WorkMode = 2;
  settings.RenameSerial = false;
  settings.FNameFormatSerial = 1;
  series.afterSaveDue = false;
  for (int i = 0; i < 5; ++i) {
    shot = Image::Allocate(4 + i, 3, 32);
    flow.AutosaveSerial();
  }
  ASSERT_EQ(writer.held.size(), 5u);
  for (const ShotWrite& held : writer.held) EXPECT_EQ(held.path, "C:\\Series\\14-03-07(05,03,12).jpg");
  writer.WriteAll();
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "Wrote C:\\Series\\14-03-07(05,03,12).jpg"), 5);
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "PlaySoundAfterSave"), 5);
  EXPECT_EQ(files.Files(), std::vector<std::string>{"C:\\Series\\14-03-07(05,03,12).jpg"});
  auto last = Image::Allocate(8, 3, 32);
  MemorySink expected;
  ASSERT_TRUE(EncodeImage(last, 2, settings.QualityJPEG, expected));
  EXPECT_EQ(files.Bytes("C:\\Series\\14-03-07(05,03,12).jpg"), expected.Bytes()) << "the last shot's file";
}

TEST_F(SaveFlowTest, TwoShotsInOneSecond) {
  settings.FNameFormatAutosave = 0;
  flow.AutosaveScreenshot();
  NewShot();
  flow.AutosaveScreenshot();
  EXPECT_TRUE(Holds("C:\\Shots\\05,03,12(14-03-07)(1).jpg"));

  settings.RenameAutosave = false;
  NewShot();
  log.calls.clear();
  flow.AutosaveScreenshot();
  EXPECT_EQ(log.calls.at(0), "Wrote C:\\Shots\\05,03,12(14-03-07).jpg") << "replaced";
  EXPECT_EQ(files.Files().size(), 2u);
}

TEST_F(SaveFlowTest, WhenAllNumberedNamesAreTakenTheSeriesStopsAndTheUserIsTold) {
  settings.WorkMode = 2;
  settings.PriorityChange = settings.PriorityAutoChange = true;
  series.running = true;
  files.SetAlsoTaken([](const std::string& path) { return path.rfind("C:\\Shots\\Screenshot-5", 0) == 0; });
  flow.SaveScreenshot("C:\\Shots\\Screenshot-5", 2);
  EXPECT_EQ(log.calls, (Calls{"DisableSeriesTimer", "BringToForeground",
                              "ShowError Files with filename C:\\Shots\\Screenshot-5.jpg\nalready more than "
                              "100000. Saving is impossible. "}));
  EXPECT_TRUE(shot.Empty()) << "EndSave ran";
  EXPECT_TRUE(files.Files().empty());
}

// Renaming on, a file that appears meanwhile keeps its name; renaming off, it is replaced.
TEST_F(SaveFlowTest, AFileThatAppearsBeforeTheMoveIsNumberedAroundOrReplaced) {
  files.AppearBeforeMove("C:\\Shots\\Screenshot-5.jpg");
  flow.SaveScreenshot("C:\\Shots\\Screenshot-5", 2);
  EXPECT_EQ(log.calls.at(0), "Wrote C:\\Shots\\Screenshot-5(1).jpg");
  EXPECT_EQ(files.Bytes("C:\\Shots\\Screenshot-5.jpg"), (std::vector<std::uint8_t>{'t', 'h', 'e', 'i', 'r', 's'}));

  settings.RenameAutosave = false;
  files.AppearBeforeMove("C:\\Shots\\Other.jpg");
  NewShot();
  log.calls.clear();
  flow.SaveScreenshot("C:\\Shots\\Other", 2);
  EXPECT_EQ(log.calls.at(0), "Wrote C:\\Shots\\Other.jpg");
  EXPECT_EQ(files.Bytes("C:\\Shots\\Other.jpg").at(0), 0xFF);
  EXPECT_EQ(files.Files().size(), 3u);
  EXPECT_EQ(files.OpenTemporaryFiles(), 0);
}

// --- Shots with the writer -------------------------------------------------------------------------

TEST_F(SaveFlowTest, AShotWithTheWriterHoldsItsNameAndItsEndWaitsForTheWrite) {
  writer.holding = true;
  settings.FNameFormatAutosave = 0;  // two shots in one second
  flow.AutosaveScreenshot();
  EXPECT_TRUE(shot.Empty()) << "the image went to the writer";
  EXPECT_EQ(log.calls, Calls{}) << "nothing follows before the write";

  NewShot();
  flow.AutosaveScreenshot();
  ASSERT_EQ(writer.held.size(), 2u);
  EXPECT_EQ(writer.held[1].path, "C:\\Shots\\05,03,12(14-03-07)(1).jpg") << "the first one's name is taken";

  // A shot waiting on the preview page meanwhile is not the one an earlier write ends.
  settings.WorkMode = 0;
  NewShot();
  writer.WriteAll();
  EXPECT_EQ(log.calls, (Calls{"Wrote C:\\Shots\\05,03,12(14-03-07).jpg", "PlaySoundAfterSave",
                              "ExecuteAfterSave C:\\Shots\\05,03,12(14-03-07).jpg",
                              "Wrote C:\\Shots\\05,03,12(14-03-07)(1).jpg", "PlaySoundAfterSave",
                              "ExecuteAfterSave C:\\Shots\\05,03,12(14-03-07)(1).jpg"}));
  EXPECT_FALSE(shot.Empty());
}


TEST_F(SaveFlowTest, TheAfterSaveActionIsDecidedWhenTheShotIsTaken) {
  writer.holding = true;
  settings.WorkMode = 2;
  series.afterSaveDue = true;  // the last shot of a counted series
  flow.AutosaveSerial();
  series.afterSaveDue = false;
  writer.WriteAll();
  EXPECT_TRUE(log.calls.back().starts_with("ExecuteAfterSave C:\\Series\\")) << log.calls.back();
}

// Hotkey 5 pressed while the shot of a run for one shot is written: the run still ends, and the
// raised priority still comes down, as the work mode of the shot decides; written or not.
class ModeChangedDuringTheWrite : public SaveFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ModeChangedDuringTheWrite, LeavesTheEndOfTheRunAndThePriorityToTheShot) {
  writer.holding = true;
  run.oneShot = true;
  settings.PriorityChange = settings.PriorityAutoChange = true;
  if (GetParam()) files.SetFreeSpace(100);  // the write fails
  flow.AutosaveScreenshot();
  settings.WorkMode = 2;
  writer.WriteAll();
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "QuitAfterOneShot"), 1);
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "RestoreNormalPriority"), 1);
}

INSTANTIATE_TEST_SUITE_P(SaveFlow, ModeChangedDuringTheWrite, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WriteFails" : "FileWritten"; });

// The first failed write of a series: one message, the series stopped, the shots behind it never
// written, and the counter as if the series had stopped at the failure.
TEST_F(SaveFlowTest, AFailedWriteInASeriesDiscardsTheShotsBehindIt) {
  writer.holding = true;
  settings.WorkMode = 2;
  settings.NumberSerial = 3;
  settings.FNameFormatSerial = 2;
  settings.NameSerial = "Screenshot-";
  settings.GraphFormatSerial = 1;
  series.running = true;
  series.afterSaveDue = false;
  for (int i = 0; i < 3; ++i) {
    NewShot();
    flow.AutosaveSerial();
  }
  EXPECT_EQ(settings.NumberSerial, 6);
  files.SetFreeSpace(0);
  writer.WriteNext();
  // The writer does not write what follows a failure: it reports those shots discarded.
  for (int i = 0; i < 2; ++i) {
    flow.Written({WriteResult::kDiscarded, writer.held.front().path});
    writer.held.pop_front();
  }
  EXPECT_EQ(log.calls,
            (Calls{"DisableSeriesTimer", CannotSave("C:\\Series\\Screenshot-3.jpg"), "BringToForeground"}));
  EXPECT_EQ(settings.NumberSerial, 4);
  EXPECT_EQ(writer.resumed, 1) << "shots taken after the message are written again";
  EXPECT_TRUE(files.Files().empty());
  EXPECT_EQ(files.OpenTemporaryFiles(), 0);
}

// The notice of a series waits for its last file: the one written after the series stopped with no
// other shot of it still being written.
TEST_F(SaveFlowTest, OnlyTheLastFileOfAStoppedSeriesEndsIt) {
  writer.holding = true;
  settings.WorkMode = 2;
  settings.FNameFormatSerial = 2;
  settings.NameSerial = "S-";
  settings.NumberSerial = 1;
  settings.GraphFormatSerial = 2;
  series.running = true;
  series.afterSaveDue = false;
  for (int i = 0; i < 3; ++i) {
    NewShot();
    flow.AutosaveSerial();
  }
  writer.WriteNext();
  series.running = false;  // stopped with two shots still being written
  writer.WriteAll();
  EXPECT_EQ(afterSave.saved,
            (std::vector<std::string>{"C:\\Series\\S-1.png", "C:\\Series\\S-2.png", "C:\\Series\\S-3.png!"}));
  EXPECT_EQ(afterSave.failures, 0);
}

TEST_F(SaveFlowTest, AFailedWriteIsToldAsAFailureAndNotAsASave) {
  files.SetFreeSpace(0);
  flow.AutosaveScreenshot();
  EXPECT_EQ(afterSave.failures, 1);
  EXPECT_TRUE(afterSave.saved.empty());
}

TEST_F(SaveFlowTest, AFailureLeavesACounterThatMovedSinceAlone) {
  writer.holding = true;
  settings.FNameFormatAutosave = 2;
  flow.AutosaveScreenshot();
  NewShot();
  flow.AutosaveScreenshot();
  settings.NumberAutosave = 40;  // typed into its field meanwhile
  files.SetFreeSpace(0);
  writer.WriteNext();
  EXPECT_EQ(settings.NumberAutosave, 40);
}

// The main window closes after a save only when it was in view at the shot: one the user shows
// while the shot is being written (the tray's About..., a double click) stays open.
TEST_F(SaveFlowTest, TheWindowAtTheShotDecidesWhetherTheWriteClosesIt) {
  struct Case {
    bool visibleAtShot, visibleAtWrite;
    bool closes;
  };
  for (const Case& c : {Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "visible at the shot " << c.visibleAtShot << ", at the write "
                                    << c.visibleAtWrite);
    log.calls.clear();
    writer.holding = true;
    window.visible = c.visibleAtShot;
    NewShot();
    flow.AutosaveScreenshot();
    window.visible = c.visibleAtWrite;
    writer.WriteAll();
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "CloseMainWindow"), c.closes ? 1 : 0);
    EXPECT_EQ(window.visible, c.visibleAtWrite && !c.closes);
  }
}

// --- The manual mode: question and dialog ---------------------------------------------------------

TEST_F(SaveFlowTest, ManualModeAsksBeforeOverwriting) {
  settings.WorkMode = 0;
  files.AddFile("C:\\x\\shot.bmp");
  boxes.answers = {true};
  flow.SaveScreenshot("C:\\x\\shot", 1);
  EXPECT_EQ(log.calls, (Calls{"BringToForeground", Rewrite("C:\\x\\shot.bmp"), "Wrote C:\\x\\shot.bmp",
                              "PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\shot.bmp"}));
  EXPECT_EQ(files.Bytes("C:\\x\\shot.bmp").at(0), 'B');
  EXPECT_EQ(afterSave.saved, std::vector<std::string>{"C:\\x\\shot.bmp"});
}

TEST_F(SaveFlowTest, ManualModeAnsweringNoOpensTheDialogAgain) {
  settings.WorkMode = 0;
  settings.LastSavePath = "C:\\x\\shot";
  settings.LastSaveFormat = 1;
  files.AddFile("C:\\x\\shot.bmp");
  boxes.answers = {false};
  dialog.choices = {SaveDialogChoice{"C:\\x\\other", 3}};
  flow.SaveScreenshot("C:\\x\\shot", 1);
  EXPECT_EQ(log.calls, (Calls{"BringToForeground", Rewrite("C:\\x\\shot.bmp"), "SaveDialog C:\\x\\shot 1",
                              "Wrote C:\\x\\other.png", "PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\other.png"}));
  EXPECT_EQ(files.Bytes("C:\\x\\shot.bmp"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(settings.LastSavePath, "C:\\x\\other");
  EXPECT_EQ(settings.LastSaveFormat, 3);
}

TEST_F(SaveFlowTest, TheDialogLoopEndsWhenTheUserCancels) {
  settings.WorkMode = 0;
  settings.LastSavePath = "NoName";
  files.AddFile("C:\\x\\a.bmp");
  files.AddFile("C:\\x\\b.jpg");
  dialog.choices = {SaveDialogChoice{"C:\\x\\a", 1}, SaveDialogChoice{"C:\\x\\b.jpeg", 2}};  // then cancel
  flow.SaveFileDialog();
  EXPECT_EQ(log.calls, (Calls{"SaveDialog C:\\Shots\\NoName 3", "BringToForeground", Rewrite("C:\\x\\a.bmp"),
                              "SaveDialog C:\\x\\a 1", "BringToForeground", Rewrite("C:\\x\\b.jpg"),
                              "SaveDialog C:\\x\\b.jpeg 2"}));
  EXPECT_FALSE(shot.Empty()) << "the shot still waits on the preview page";
}

// The manual save is written by the writer too: its shot and the preview page stay until the write
// is known, and a name still being written is asked about as a file.
TEST_F(SaveFlowTest, AManualSaveKeepsItsShotUntilTheWriteIsKnown) {
  settings.WorkMode = 0;
  window.visible = true;
  writer.holding = true;
  dialog.choices = {SaveDialogChoice{"C:\\x\\a", 1}};
  flow.SaveFileDialog();
  EXPECT_EQ(log.calls, (Calls{"SaveDialog C:\\Shots\\NoName 3"}));
  EXPECT_FALSE(shot.Empty());
  EXPECT_TRUE(writer.held.front().replace) << "the user chose this name in the dialog";

  dialog.choices = {SaveDialogChoice{"C:\\x\\A", 1}};  // then cancel
  boxes.answers = {false};
  flow.SaveFileDialog();
  EXPECT_EQ(log.calls, (Calls{"SaveDialog C:\\Shots\\NoName 3", "SaveDialog C:\\x\\a 1", "BringToForeground",
                              Rewrite("C:\\x\\A.bmp"), "SaveDialog C:\\x\\A 1"}));

  log.calls.clear();
  writer.WriteAll();
  EXPECT_EQ(log.calls, (Calls{"Wrote C:\\x\\a.bmp", "PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\a.bmp",
                              "CloseMainWindow"}));
  EXPECT_TRUE(shot.Empty());
}

// The editor's copy goes through the manual save's dialog and question in every work mode, and
// leaves the shot in hand, its counter and the main window as they were.
TEST_F(SaveFlowTest, ACopyIsSavedAsAManualSaveInEveryWorkMode) {
  for (const int mode : {0, 1, 3}) {
    SCOPED_TRACE(mode);
    log.calls.clear();
    settings.WorkMode = mode;
    settings.RenameAutosave = false;  // an automatic save would replace without asking
    settings.NumberAutosave = 5;
    window.visible = true;
    files.AddFile("C:\\x\\copy.png");
    NewShot();
    const PixelStorage* inHand = shot.Storage();
    Image picture = Image::Allocate(4, 3, 32);
    writer.holding = true;
    writer.held.clear();
    dialog.choices = {SaveDialogChoice{"C:\\x\\copy", 3}, SaveDialogChoice{"C:\\x\\copy", 3}};
    boxes.answers = {false, true};  // No: the dialog again; Yes: replaced
    flow.SaveCopyDialog(picture.ShareReadOnly());
    ASSERT_EQ(writer.held.size(), 1u);
    EXPECT_EQ(writer.held.front().image->Storage(), picture.Storage());
    EXPECT_TRUE(writer.held.front().replace);
    writer.WriteAll();
    EXPECT_EQ(log.calls, (Calls{"SaveDialog C:\\Shots\\NoName 3", "BringToForeground", Rewrite("C:\\x\\copy.png"),
                                "SaveDialog C:\\x\\copy 3", "BringToForeground", Rewrite("C:\\x\\copy.png"),
                                "Wrote C:\\x\\copy.png", "PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\copy.png"}));
    EXPECT_EQ(shot.Storage(), inHand) << "the shot in hand stays";
    EXPECT_EQ(settings.NumberAutosave, 5);
    settings.LastSavePath = "NoName";
  }
}

// A shot taken while the dialog or its question is open (a command line's, say) is another shot:
// the dialog shows and saves the one it was opened for, and the new one stays in hand.
TEST_F(SaveFlowTest, TheDialogSavesTheShotItWasOpenedFor) {
  for (const bool duringQuestion : {false, true}) {
    SCOPED_TRACE(duringQuestion ? "during the question" : "during the dialog");
    settings.WorkMode = 0;
    NewShot();
    const PixelStorage* opened = shot.Storage();
    const PixelStorage* taken = nullptr;
    auto takeShot = [&] {
      NewShot();
      taken = shot.Storage();
    };
    writer.holding = true;
    writer.held.clear();
    dialog.whileOpen = duringQuestion ? std::function<void()>() : takeShot;
    boxes.whileAsking = duringQuestion ? takeShot : std::function<void()>();
    boxes.answers = {true};
    if (duringQuestion) files.AddFile("C:\\x\\a.bmp");
    dialog.choices = {SaveDialogChoice{"C:\\x\\a", 1}};
    flow.SaveFileDialog();
    EXPECT_EQ(dialog.shown, opened);
    ASSERT_EQ(writer.held.size(), 1u);
    EXPECT_EQ(writer.held.front().image->Storage(), opened);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(shot.Storage(), taken) << "the new shot is in hand";
    writer.WriteAll();
    EXPECT_EQ(shot.Storage(), taken) << "the save did not drop the new shot";
  }
}

struct LateManualCase {
  const char* name;
  bool diskFull;
  Calls calls;  // from the write on
};

void PrintTo(const LateManualCase& c, std::ostream* os) { *os << c.name; }

class ManualSaveEndingAfterANewShot : public SaveFlowTest, public ::testing::WithParamInterface<LateManualCase> {};

// The user took another shot while the last one was being written: its end neither drops the new
// shot nor closes its preview, and a failure offers no dialog for a shot no longer in hand.
TEST_P(ManualSaveEndingAfterANewShot, LeavesTheNewShotAndItsWindow) {
  const LateManualCase& c = GetParam();
  settings.WorkMode = 0;
  window.visible = true;
  writer.holding = true;
  dialog.choices = {SaveDialogChoice{"C:\\x\\a", 3}};
  flow.SaveFileDialog();
  NewShot();
  const PixelStorage* newShot = shot.Storage();
  log.calls.clear();
  if (c.diskFull) files.SetFreeSpace(10);
  writer.WriteAll();
  Calls expected = c.calls;
  for (auto& call : expected) {
    if (call == "CannotSave") call = CannotSave("C:\\x\\a.png");
  }
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(shot.Storage(), newShot);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(files.OpenTemporaryFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFlow, ManualSaveEndingAfterANewShot,
    ::testing::Values(LateManualCase{"Written", false,
                                     {"Wrote C:\\x\\a.png", "PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\a.png"}},
                      LateManualCase{"Failed", true, {"CannotSave", "BringToForeground"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFlowTest, TheDialogsExtensionIsReplacedOnlyWhenRecognised) {
  settings.WorkMode = 0;
  dialog.choices = {SaveDialogChoice{"C:\\x\\shot.JPEG", 2}};
  flow.SaveFileDialog();
  EXPECT_TRUE(Holds("C:\\x\\shot.jpg"));
  NewShot();
  dialog.choices = {SaveDialogChoice{"C:\\x\\shot.gif", 3}};
  flow.SaveFileDialog();
  EXPECT_TRUE(Holds("C:\\x\\shot.gif.png"));
}

// With BMP chosen in the list, a typed ".png" is a PNG, and the dialog offers PNG next time.
TEST_F(SaveFlowTest, ATypedImageExtensionChoosesTheFormat) {
  settings.WorkMode = 0;
  dialog.choices = {SaveDialogChoice{"C:\\x\\t1.PNG", 1}};
  flow.SaveFileDialog();
  ASSERT_TRUE(Holds("C:\\x\\t1.png"));
  const auto& bytes = files.Bytes("C:\\x\\t1.png");
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
  EXPECT_EQ(settings.LastSaveFormat, 3);
  EXPECT_EQ(settings.LastSavePath, "C:\\x\\t1.PNG");
  NewShot();
  log.calls.clear();
  flow.SaveFileDialog();
  EXPECT_EQ(log.calls, Calls{"SaveDialog C:\\x\\t1.PNG 3"});
}

struct PresetCase {
  const char* name;
  std::string lastPath;
  int lastFormat;
  std::string autosaveFolder;
  std::string opened;  // the dialog's call
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class FirstSaveDialog : public SaveFlowTest, public ::testing::WithParamInterface<PresetCase> {};

// Before any manual save the dialog opens in the autosave folder with PNG chosen; after one, where
// and as what that one was saved.
TEST_P(FirstSaveDialog, OpensInTheAutosaveFolderUntilASaveIsMade) {
  const PresetCase& c = GetParam();
  settings.WorkMode = 0;
  settings.LastSavePath = c.lastPath;
  settings.LastSaveFormat = c.lastFormat;
  settings.DirAutosave = c.autosaveFolder;
  flow.SaveFileDialog();
  EXPECT_EQ(log.calls.back(), c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFlow, FirstSaveDialog,
    ::testing::Values(
        PresetCase{"AutosaveFolder", "NoName", 1, "C:\\Shots", "SaveDialog C:\\Shots\\NoName 3"},
        PresetCase{"FolderWithClosingBackslash", "NoName", 1, "C:\\Shots\\", "SaveDialog C:\\Shots\\NoName 3"},
        // Missing: made, as the autosave would make it.
        PresetCase{"MissingFolderIsMade", "NoName", 1, "C:\\Shots\\New", "SaveDialog C:\\Shots\\New\\NoName 3"},
        // One that cannot be made: the system's choice of folder, still PNG.
        PresetCase{"FolderThatCannotBeMade", "NoName", 4, "D:\\Gone", "SaveDialog NoName 3"},
        PresetCase{"LastSave", "E:\\pics\\last.tif", 4, "C:\\Shots", "SaveDialog E:\\pics\\last.tif 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Failures ------------------------------------------------------------------------------------

struct FailureCase {
  const char* name;
  int workMode;
  bool oneShot;
  bool seriesRunning;
  Calls calls;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriteFailures : public SaveFlowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFailures, AreReportedAndEndTheAttemptByMode) {
  const FailureCase& c = GetParam();
  settings.WorkMode = c.workMode;
  settings.PriorityChange = settings.PriorityAutoChange = true;
  run.oneShot = c.oneShot;
  series.running = c.seriesRunning;
  files.SetFreeSpace(100);  // the shot needs more: the disk runs full

  flow.SaveScreenshot("C:\\Shots\\Screenshot-5", 1);

  Calls expected = c.calls;
  for (auto& call : expected) {
    if (call == "CannotSave") call = CannotSave("C:\\Shots\\Screenshot-5.bmp");
  }
  EXPECT_EQ(log.calls, expected);
  EXPECT_TRUE(files.Files().empty()) << "no partial picture, no temporary file";
  EXPECT_EQ(shot.Empty(), c.workMode != 0);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFlow, WriteFailures,
    ::testing::Values(
        // The user may choose another place; here the dialog is cancelled.
        FailureCase{"ManualReopensTheDialog", 0, false, false,
                    {"CannotSave", "BringToForeground", "SaveDialog C:\\Shots\\NoName 3"}},
        FailureCase{"AutosaveEnds", 1, false, false, {"CannotSave", "BringToForeground", "RestoreNormalPriority"}},
        FailureCase{"OneShotAutosaveQuitsOnce", 1, true, false,
                    {"CannotSave", "BringToForeground", "QuitAfterOneShot", "RestoreNormalPriority"}},
        FailureCase{"SeriesStopsBeforeTheBox", 2, true, true,
                    {"DisableSeriesTimer", "CannotSave", "BringToForeground", "QuitAfterOneShot"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFlowTest, AFailedOverwriteKeepsTheOldFileAndReopensTheDialog) {
  settings.WorkMode = 0;
  files.AddFile("C:\\x\\shot.png");
  files.SetReadOnly("C:\\x\\shot.png");
  boxes.answers = {true};
  dialog.choices = {SaveDialogChoice{"C:\\x\\shot.png", 3}};
  flow.SaveFileDialog();
  EXPECT_EQ(log.calls, (Calls{"SaveDialog C:\\Shots\\NoName 3", "BringToForeground", Rewrite("C:\\x\\shot.png"),
                              CannotSave("C:\\x\\shot.png"), "BringToForeground", "SaveDialog C:\\x\\shot.png 3"}));
  EXPECT_EQ(files.Bytes("C:\\x\\shot.png"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(files.Files().size(), 1u);
}

TEST_F(SaveFlowTest, AFolderThatIsGoneFailsLikeAFullDisk) {
  flow.SaveScreenshot("C:\\Gone\\shot", 3);
  EXPECT_EQ(log.calls, (Calls{CannotSave("C:\\Gone\\shot.png"), "BringToForeground"}));
}

// A folder of the target's name is no file, so the check lets the name through; the move then
// finds it taken. Renaming takes the next name; without renaming the write has failed.
TEST_F(SaveFlowTest, AFolderOfTheTargetsNameIsATakenNameOrAFailedWrite) {
  settings.WorkMode = 2;
  series.running = true;
  files.AddDirectory("C:\\Shots\\Screenshot-5.png");
  files.AddDirectory("C:\\Shots\\Screenshot-5(1).png");
  flow.SaveScreenshot("C:\\Shots\\Screenshot-5", 3);
  EXPECT_EQ(log.calls.at(0), "Wrote C:\\Shots\\Screenshot-5(2).png");

  NewShot();
  log.calls.clear();
  settings.RenameSerial = false;
  flow.SaveScreenshot("C:\\Shots\\Screenshot-5", 3);
  EXPECT_EQ(log.calls, (Calls{"DisableSeriesTimer", CannotSave("C:\\Shots\\Screenshot-5.png"), "BringToForeground"}));
  EXPECT_EQ(files.Files().size(), 1u) << "nothing more written";
  EXPECT_EQ(files.OpenTemporaryFiles(), 0);
}

TEST_F(SaveFlowTest, AnEmptyShotIsAFailedWriteNotAnEmptyFile) {
  shot = Image();
  flow.SaveScreenshot("C:\\Shots\\shot", 4);
  EXPECT_EQ(log.calls, (Calls{CannotSave("C:\\Shots\\shot.tif"), "BringToForeground"}));
  EXPECT_TRUE(files.Files().empty());
}

// --- The save a command line waits for ----------------------------------------------------------

TEST_F(SaveFlowTest, TheAwaitedSaveIsToldBeforeTheRunEnds) {
  run.oneShot = true;
  flow.AwaitNextSave();
  flow.AutosaveScreenshot();
  EXPECT_EQ(log.calls, (Calls{"Wrote C:\\Shots\\Screenshot-5.jpg", "AwaitedSaved", "PlaySoundAfterSave",
                              "ExecuteAfterSave C:\\Shots\\Screenshot-5.jpg", "QuitAfterOneShot"}));
}

TEST_F(SaveFlowTest, AnAwaitedWriteThatFailsIsToldBeforeTheMessage) {
  files.SetFreeSpace(0);
  flow.AwaitNextSave();
  flow.AutosaveScreenshot();
  EXPECT_EQ(log.calls, (Calls{"AwaitedFailed", CannotSave("C:\\Shots\\Screenshot-5.jpg"), "BringToForeground"}));
}

TEST_F(SaveFlowTest, AnAwaitedShotWhoseNamesAreAllTakenIsToldSo) {
  auto takenFrom = [&](const std::string& prefix) {
    files.SetAlsoTaken([prefix](const std::string& path) { return path.starts_with(prefix); });
  };
  takenFrom("C:\\Shots\\Screenshot-5");
  flow.AwaitNextSave();
  flow.AutosaveScreenshot();
  ASSERT_FALSE(log.calls.empty());
  EXPECT_EQ(log.calls.front(), "AwaitedNameTaken");

  // Taken only while the shot was with the writer.
  NewShot();
  log.calls.clear();
  writer.holding = true;
  flow.AwaitNextSave();
  flow.AutosaveScreenshot();
  takenFrom("C:\\Shots\\Screenshot-6");
  writer.WriteAll();
  ASSERT_FALSE(log.calls.empty());
  EXPECT_EQ(log.calls.front(), "AwaitedNameTaken");
}

// The shots around the awaited one, a hotkey's or a series', are nobody's to wait for.
TEST_F(SaveFlowTest, OnlyTheAwaitedShotIsTold) {
  writer.holding = true;
  flow.AutosaveScreenshot();  // taken before the command line's shot, written first
  NewShot();
  flow.AwaitNextSave();
  flow.AutosaveScreenshot();
  NewShot();
  flow.AutosaveScreenshot();
  writer.WriteNext();
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "AwaitedSaved"), 0);
  writer.WriteAll();
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "AwaitedSaved"), 1);
  const auto awaited = std::find(log.calls.begin(), log.calls.end(), "AwaitedSaved");
  ASSERT_NE(awaited, log.calls.begin());
  EXPECT_EQ(*(awaited - 1), "Wrote C:\\Shots\\Screenshot-6.jpg");
}

// The manual mode's question and dialog are the user's, not the awaited save's.
TEST_F(SaveFlowTest, AnAwaitedMarkDoesNotOutliveItsAttempt) {
  files.SetAlsoTaken([](const std::string& path) { return path.starts_with("C:\\Shots\\Screenshot-5"); });
  flow.AwaitNextSave();
  flow.AutosaveScreenshot();
  NewShot();
  log.calls.clear();
  flow.AutosaveScreenshot();
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "AwaitedSaved"), 0);
  EXPECT_EQ(log.calls.at(0), "Wrote C:\\Shots\\Screenshot-6.jpg");
}

// --- A target file from the command line ---------------------------------------------------------

class TargetFileModes : public SaveFlowTest, public ::testing::WithParamInterface<int> {};

// Whatever the work mode, the shot goes to its file alone and the run for it ends there.
TEST_P(TargetFileModes, WriteThatFileAndTouchNothingOfTheWorkModes) {
  settings.WorkMode = GetParam();
  run.oneShot = true;
  const Settings before = settings;
  flow.SaveToFile("C:\\x\\Shot.PNG", 3, false);
  EXPECT_EQ(log.calls, (Calls{"Wrote C:\\x\\Shot.PNG", "AwaitedSaved", "PlaySoundAfterSave",
                              "ExecuteAfterSave C:\\x\\Shot.PNG", "QuitAfterOneShot"}));
  EXPECT_EQ(files.Bytes("C:\\x\\Shot.PNG").at(1), 'P');  // a PNG, as its extension asks
  // Told as a shot in its file, as every other: it joins the recent shots.
  EXPECT_EQ(afterSave.saved, std::vector<std::string>{"C:\\x\\Shot.PNG"});
  EXPECT_TRUE(shot.Empty());
  EXPECT_EQ(settings.NumberAutosave, before.NumberAutosave);
  EXPECT_EQ(settings.NumberSerial, before.NumberSerial);
  EXPECT_EQ(settings.DirAutosave, before.DirAutosave);
  EXPECT_EQ(settings.LastSavePath, before.LastSavePath);
  EXPECT_EQ(files.Files().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SaveFlow, TargetFileModes, ::testing::Values(0, 1, 2, 3));

TEST_F(SaveFlowTest, ATargetFileThatExistsIsLeftAloneUnlessItMayBeReplaced) {
  run.oneShot = true;
  files.AddFile("C:\\x\\a.bmp");
  flow.SaveToFile("C:\\x\\a.bmp", 1, false);
  EXPECT_EQ(log.calls, (Calls{"AwaitedNameTaken", "QuitAfterOneShot"}));
  EXPECT_EQ(files.Bytes("C:\\x\\a.bmp"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(files.Files().size(), 1u);
  EXPECT_TRUE(shot.Empty());

  NewShot();
  log.calls.clear();
  flow.SaveToFile("C:\\x\\a.bmp", 1, true);
  EXPECT_EQ(log.calls.at(0), "Wrote C:\\x\\a.bmp");
  EXPECT_EQ(log.calls.at(1), "AwaitedSaved");
  EXPECT_EQ(files.Bytes("C:\\x\\a.bmp").at(0), 'B');
}

TEST_F(SaveFlowTest, ATargetFileTakenWhileTheShotIsWrittenIsNotReplaced) {
  writer.holding = true;
  flow.SaveToFile("C:\\x\\a.tif", 4, false);
  files.AddFile("C:\\x\\a.tif");
  writer.WriteAll();
  EXPECT_EQ(log.calls, Calls{"AwaitedNameTaken"});
  EXPECT_EQ(files.Bytes("C:\\x\\a.tif"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(files.OpenTemporaryFiles(), 0);
}

TEST_F(SaveFlowTest, ATargetFileThatCannotBeWrittenLeavesNothingBehind) {
  run.oneShot = true;
  settings.WorkMode = 0;
  flow.SaveToFile("C:\\Gone\\a.jpg", 2, true);
  EXPECT_EQ(log.calls, (Calls{"AwaitedFailed", CannotSave("C:\\Gone\\a.jpg"),
                              "BringToForeground", "QuitAfterOneShot"}));
  EXPECT_TRUE(files.Files().empty());
  EXPECT_EQ(files.OpenTemporaryFiles(), 0);
}

// --- What follows a save ------------------------------------------------------------------------

struct AfterCase {
  const char* name;
  int workMode;
  bool visible, settingsPage;
  bool afterSaveDue;
  Calls after;  // the calls after the write
};

void PrintTo(const AfterCase& c, std::ostream* os) { *os << c.name; }

class AfterASave : public SaveFlowTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(AfterASave, SoundActionEndAndTheMainWindow) {
  const AfterCase& c = GetParam();
  settings.WorkMode = c.workMode;
  settings.QuantityOfScreenshots = 15;
  window.visible = c.visible;
  window.settingsPage = c.settingsPage;
  series.afterSaveDue = c.afterSaveDue;
  flow.SaveScreenshot("C:\\x\\s", 1);
  Calls expected = {"Wrote C:\\x\\s.bmp"};
  expected.insert(expected.end(), c.after.begin(), c.after.end());
  EXPECT_EQ(log.calls, expected);
  EXPECT_TRUE(shot.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    SaveFlow, AfterASave,
    ::testing::Values(
        AfterCase{"HiddenWindow", 1, false, false, true, {"PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\s.bmp"}},
        AfterCase{"PreviewPageCloses", 0, true, false, true,
                  {"PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\s.bmp", "CloseMainWindow"}},
        AfterCase{"SettingsPageStaysOpen", 0, true, true, true,
                  {"PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\s.bmp", "DisablePreviewButton"}},
        AfterCase{"LastShotOfACountedSeries", 2, false, false, true,
                  {"PlaySoundAfterSave", "ExecuteAfterSave C:\\x\\s.bmp"}},
        AfterCase{"OtherShotOfASeries", 2, false, false, false, {"PlaySoundAfterSave"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
  bool priorityChange, priorityAutoChange;
  int workMode;
  bool oneShot;
  Calls calls;
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << "priority " << c.priorityChange << c.priorityAutoChange << ", mode " << c.workMode << ", one shot "
      << c.oneShot;
}

class EndSaveRules : public SaveFlowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSaveRules, DropTheShotRestorePriorityAndEndAOneShotRun) {
  const EndCase& c = GetParam();
  settings.PriorityChange = c.priorityChange;
  settings.PriorityAutoChange = c.priorityAutoChange;
  settings.WorkMode = c.workMode;
  run.oneShot = c.oneShot;
  flow.EndSave();
  EXPECT_TRUE(shot.Empty());
  EXPECT_EQ(log.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(SaveFlow, EndSaveRules,
                         ::testing::Values(EndCase{true, true, 0, false, {"RestoreNormalPriority"}},
                                           EndCase{true, true, 2, false, {}},
                                           EndCase{true, false, 1, false, {}},
                                           EndCase{false, true, 1, false, {}},
                                           EndCase{false, false, 1, true, {"QuitAfterOneShot"}},
                                           EndCase{false, false, 3, true, {"QuitAfterOneShot"}},
                                           EndCase{true, true, 0, true, {"RestoreNormalPriority"}},
                                           EndCase{false, false, 2, true, {}}));

TEST_F(SaveFlowTest, TheQualitySliderReachesTheEncoder) {
  settings.QualityJPEG = 95;  // PNG level 0: stored, not compressed
  flow.SaveScreenshot("C:\\x\\stored", 3);
  settings.QualityJPEG = 0;  // level 9
  NewShot();
  flow.SaveScreenshot("C:\\x\\packed", 3);
  EXPECT_GT(files.Bytes("C:\\x\\stored.png").size(), files.Bytes("C:\\x\\packed.png").size());
}

}  // namespace
}  // namespace tessellum
