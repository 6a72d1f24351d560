// The Events and notices page on its real dialog: which controls each click enables, what Browse
// writes into a row, and what the Test buttons set off.
#include <gtest/gtest.h>
#include <windows.h>
#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "lang/win32/resource_strings.h"
#include "modal_script.h"
#include "notify/win32/events_page_controls.h"
#include "output/win32/windows_files.h"
#include "settings_page_host.h"
#include "ui/text.h"

namespace tessellum {
namespace {

using testing::ModalScript;
using testing::SettingsPageHost;

// Drives the page on a real dialog held by a host window: a click on the host becomes a command
// for the page, and the tests then read back the enabled controls, the dialog's settings or the
// recorded actions. The fixture puts recorders in place of the file chooser, the sound player and
// the program starter, so their calls end up in filters_, played_ and run_. One test attaches a
// second page without these recorders to meet the system's own open dialog. The row table lets the
// same steps run for each sound event.
struct Row {
  int event;
  int check;
  int system;
  int file;
  int speaker;
  int field;
  int browse;
  int test;
};
// Event numbers count from 1, the array and AudioFilePaths from 0: event 3, the autosave row, is
// kRows[2], and its path is AudioFilePaths[2].
constexpr Row kRows[] = {
    {1, IDC_SOUND_SHOT, IDC_SOUND_SHOT_DEFAULT, IDC_SOUND_SHOT_FILE, IDC_SOUND_SHOT_SPEAKER,
        IDC_SOUND_SHOT_PATH, IDC_SOUND_SHOT_BROWSE, IDC_SOUND_SHOT_TEST},
    {2, IDC_SOUND_MANUAL, IDC_SOUND_MANUAL_DEFAULT, IDC_SOUND_MANUAL_FILE, IDC_SOUND_MANUAL_SPEAKER,
        IDC_SOUND_MANUAL_PATH, IDC_SOUND_MANUAL_BROWSE, IDC_SOUND_MANUAL_TEST},
    {3, IDC_SOUND_AUTOSAVE, IDC_SOUND_AUTOSAVE_DEFAULT, IDC_SOUND_AUTOSAVE_FILE, IDC_SOUND_AUTOSAVE_SPEAKER,
        IDC_SOUND_AUTOSAVE_PATH, IDC_SOUND_AUTOSAVE_BROWSE, IDC_SOUND_AUTOSAVE_TEST},
    {4, IDC_SOUND_SERIES, IDC_SOUND_SERIES_DEFAULT, IDC_SOUND_SERIES_FILE, IDC_SOUND_SERIES_SPEAKER,
        IDC_SOUND_SERIES_PATH, IDC_SOUND_SERIES_BROWSE, IDC_SOUND_SERIES_TEST},
    {5, IDC_SOUND_CLIPBOARD, IDC_SOUND_CLIPBOARD_DEFAULT, IDC_SOUND_CLIPBOARD_FILE,
        IDC_SOUND_CLIPBOARD_SPEAKER, IDC_SOUND_CLIPBOARD_PATH, IDC_SOUND_CLIPBOARD_BROWSE, IDC_SOUND_CLIPBOARD_TEST},
};
// These are enabled and disabled as one group, which CommandState checks control by control.
constexpr int kCommandControls[] = {IDC_AFTER_SAVE_COMMAND, IDC_AFTER_SAVE_TEST,
    IDC_AFTER_SAVE_NOTE_IMAGE, IDC_AFTER_SAVE_VARIABLES, IDC_AFTER_SAVE_VARIABLE_FILENAME,
    IDC_AFTER_SAVE_VARIABLE_APPDIR};
constexpr int kModeButtons[] = {IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_OPEN_FILE,
    IDC_AFTER_SAVE_OPEN_WITH, IDC_AFTER_SAVE_RUN_COMMAND};

class EventsPageTest : public ::testing::Test {
 protected:
  EventsPageTest() : table_(GetModuleHandleW(nullptr)), strings_(table_) {
    strings_.SetLanguage(kEnglish);
    // The page gets the settings and the one-shot flag through callbacks, so a test can change a
    // field or oneShot_ after this and the page sees the new value whenever it calls them.
    page_.Attach(host_.Dialog(), host_.Window(), strings_, [this] { return host_.Read(); },
                 [this] { return oneShot_; });
    // chosenFile_ answers the chooser, and an empty optional stands for a cancel. The other two
    // actions only record their argument, so no sound plays and no program starts.
    page_.ReplaceActions({[this](const std::string& filter) {
                            filters_.push_back(filter);
                            return chosenFile_;
                          },
                          [this](const SoundPlan& plan) { played_.push_back(plan); },
                          [this](const ShellRequest& request) { run_.push_back(request); }});
    host_.OnCommand([this](int id, int code) { page_.OnCommand(id, code); });
  }

  // Kind buttons with the Test button, and the file field with Browse, of a row.
  std::pair<bool, bool> RowState(const Row& row) const {
    bool kinds = host_.Enabled(row.system) && host_.Enabled(row.file) && host_.Enabled(row.speaker) &&
                 host_.Enabled(row.test);
    bool anyKind = host_.Enabled(row.system) || host_.Enabled(row.file) || host_.Enabled(row.speaker) ||
                   host_.Enabled(row.test);
    // All and any are equal only when the four controls agree. With the three kinds enabled and
    // Test disabled, kinds is false and anyKind true, and the check fails.
    EXPECT_EQ(kinds, anyKind) << "the kind buttons and Test go together";
    EXPECT_EQ(host_.Enabled(row.field), host_.Enabled(row.browse)) << "the field and Browse go together";
    return {kinds, host_.Enabled(row.field)};
  }

  bool CommandState() const {
    bool all = true;
    bool any = false;
    for (int id : kCommandControls) {
      all = all && host_.Enabled(id);
      any = any || host_.Enabled(id);
    }
    EXPECT_EQ(all, any) << "the command field, its Test button and its help go together";
    return all;
  }

  // The declaration order matters: strings_ is built from table_, and page_ comes after host_, so
  // it is destroyed before the host whose dialog it is attached to.
  ResourceStringTable table_;
  Strings strings_;
  SettingsPageHost host_{Page::Events};
  EventsPageControls page_;
  bool oneShot_ = false;
  std::optional<std::string> chosenFile_;
  std::vector<std::string> filters_;
  std::vector<SoundPlan> played_;
  std::vector<ShellRequest> run_;
};

TEST_F(EventsPageTest, EachSoundRowFollowsItsCheckBoxAndItsKind) {
  using State = std::pair<bool, bool>;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.event);
    EXPECT_EQ(RowState(row), (State{false, false})) << "everything but the check box starts disabled";
    host_.Click(row.check);
    EXPECT_EQ(RowState(row), (State{true, false}));
    host_.Click(row.file);
    EXPECT_EQ(RowState(row), (State{true, true}));
    host_.Click(row.speaker);
    EXPECT_EQ(RowState(row), (State{true, false}));
    // The audio-file kind is chosen just before the row goes off, so the row has a choice to come
    // back to when it is turned on again.
    host_.Click(row.file);
    host_.Click(row.check);
    EXPECT_EQ(RowState(row), (State{false, false})) << "off disables the Test button too";
    // The audio-file choice of an event that is off leaves the field disabled...
    host_.Notify(row.file, BN_CLICKED);
    EXPECT_EQ(RowState(row), (State{false, false}));
    // ...and turning the event on with that choice gives it back.
    host_.Click(row.check);
    EXPECT_EQ(RowState(row), (State{true, true}));
    host_.Click(row.system);
    EXPECT_EQ(RowState(row), (State{true, false}));
  }
  // The loop leaves each row on with the system sound. Looking at all of them again shows a row
  // that the steps of a later row changed, which the checks inside the loop would miss.
  for (const Row& row : kRows) EXPECT_EQ(RowState(row), (State{true, false})) << "rows do not touch each other";
}

TEST_F(EventsPageTest, TheCommandFollowsTheAfterSaveBoxAndRunCommand) {
  auto modesEnabled = [&] {
    int enabled = 0;
    // Each enabled button adds 1, so 4 is the whole of kModeButtons and a partly enabled group
    // would give 1 to 3.
    for (int id : kModeButtons) enabled += host_.Enabled(id);
    return enabled;
  };
  EXPECT_EQ(modesEnabled(), 0);
  EXPECT_FALSE(CommandState());
  host_.Click(IDC_AFTER_SAVE_ENABLED);
  EXPECT_EQ(modesEnabled(), 4);
  EXPECT_FALSE(CommandState()) << "no mode is chosen yet";
  host_.Click(IDC_AFTER_SAVE_RUN_COMMAND);
  EXPECT_TRUE(CommandState());
  host_.Click(IDC_AFTER_SAVE_ENABLED);
  EXPECT_EQ(modesEnabled(), 0);
  EXPECT_FALSE(CommandState());
  host_.Click(IDC_AFTER_SAVE_ENABLED);
  EXPECT_TRUE(CommandState()) << "back on with Run command: the command and its help return";
  for (int other : {IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_OPEN_FILE, IDC_AFTER_SAVE_OPEN_WITH}) {
    host_.Click(other);
    EXPECT_FALSE(CommandState());
    host_.Click(IDC_AFTER_SAVE_RUN_COMMAND);
    EXPECT_TRUE(CommandState());
  }
  // The mode changes while the box is on, then the box goes off and on again. A page that enabled
  // the command group from the box alone would fail here.
  host_.Click(IDC_AFTER_SAVE_OPEN_FILE);
  host_.Click(IDC_AFTER_SAVE_ENABLED);
  host_.Click(IDC_AFTER_SAVE_ENABLED);
  EXPECT_FALSE(CommandState()) << "back on with another mode: the command stays disabled";
}

TEST_F(EventsPageTest, BrowseWritesTheChosenFileAndACancelKeepsTheOldOne) {
  // The event must be on and its kind must be the audio file before Browse is enabled, so both
  // clicks come first.
  host_.Click(kRows[2].check);
  host_.Click(kRows[2].file);
  SetDlgItemTextW(host_.Dialog(), IDC_SOUND_AUTOSAVE_PATH, L"C:\\old.wav");
  chosenFile_ = "C:\\Sounds\\Shot.MP3";
  host_.Click(IDC_SOUND_AUTOSAVE_BROWSE);
  EXPECT_EQ(host_.Read().AudioFilePaths[2], "C:\\Sounds\\Shot.MP3");
  chosenFile_.reset();
  host_.Click(IDC_SOUND_AUTOSAVE_BROWSE);
  EXPECT_EQ(host_.Read().AudioFilePaths[2], "C:\\Sounds\\Shot.MP3");
  // The chooser was called twice, once for the choice and once for the cancel, and both calls must
  // carry the same filter.
  EXPECT_EQ(filters_, (std::vector<std::string>(2, "Audiofiles (WAVE/MP3/WMA)|*.wav;*.mp3;*.wma")));
  EXPECT_EQ(host_.Read().AudioFilePaths[0], "") << "only the row's own field";
}

TEST_F(EventsPageTest, BrowseShowsTheOpenDialogWithTheAudioFilter) {
  // ReplaceActions is not called on this page, so Browse opens a real dialog.
  EventsPageControls real;  // the program's own dialog
  real.Attach(host_.Dialog(), host_.Window(), strings_, [this] { return host_.Read(); }, [] { return false; });
  host_.OnCommand([&](int id, int code) { real.OnCommand(id, code); });
  host_.Click(kRows[0].check);
  host_.Click(kRows[0].file);
  WindowsFileSystem files;
  const std::string path = files.ProgramDirectory() + "\\browse-test.wav";
  // The unnamed stream is closed at the end of the statement, so the file is complete on disk
  // before the dialog opens.
  std::ofstream(std::filesystem::path(ui::Widen(path))) << "RIFF";
  std::wstring filterShown;
  {
    // The script must exist before the click, because the click does not return until the modal
    // dialog is closed. cmb1 is the dialog's list of file types.
    ModalScript script({[&](HWND dialog) {
      wchar_t text[256] = {};
      GetDlgItemTextW(dialog, cmb1, text, 256);
      filterShown = text;
      testing::SaveAs(dialog, path);
    }});
    host_.Click(IDC_SOUND_SHOT_BROWSE);
  }
  // The list shows only the part of the filter before the bar; the patterns after it are not
  // displayed.
  EXPECT_EQ(filterShown, L"Audiofiles (WAVE/MP3/WMA)");
  EXPECT_EQ(host_.Read().AudioFilePaths[0], path);
  DeleteFileW(ui::Widen(path).c_str());
}

TEST_F(EventsPageTest, TestPlaysTheRowsEventByTheRulesOfARealEvent) {
  WindowsFileSystem files;
  const std::string wav = files.ProgramDirectory() + "\\events-test.wav";
  const std::string ogg = files.ProgramDirectory() + "\\events-test.ogg";
  std::ofstream(std::filesystem::path(ui::Widen(wav))) << "RIFF";
  std::ofstream(std::filesystem::path(ui::Widen(ogg))) << "OggS";

  // Event 4 with the speaker: its one tone.
  host_.Click(kRows[3].check);
  host_.Click(kRows[3].speaker);
  host_.Click(kRows[3].test);
  // An assertion that stops the test, because the next lines read played_[0].
  ASSERT_EQ(played_.size(), 1u);
  EXPECT_EQ(played_[0].kind, SoundPlan::kSpeaker);
  EXPECT_EQ(played_[0].tones, SpeakerPattern(4));

  // Event 1 with an audio file: the file, an .ogg or a missing one the system's sound.
  host_.Click(kRows[0].check);
  host_.Click(kRows[0].file);
  struct Case {
    std::string file;
    bool oneShot;
    SoundPlan::Kind kind;
  };
  // The same existing .wav gives the file or the default sound depending on the one-shot flag
  // alone. The .ogg exists as well, so its default sound comes from its type and not from a
  // missing file.
  for (const Case& c : {Case{wav, false, SoundPlan::kAudioFile}, Case{ogg, false, SoundPlan::kDefaultSound},
                        Case{wav + ".missing", false, SoundPlan::kDefaultSound},
                        Case{wav, true, SoundPlan::kDefaultSound}}) {
    SCOPED_TRACE(c.file);
    SetDlgItemTextW(host_.Dialog(), IDC_SOUND_SHOT_PATH, ui::Widen(c.file).c_str());
    oneShot_ = c.oneShot;
    played_.clear();
    host_.Click(kRows[0].test);
    ASSERT_EQ(played_.size(), 1u);
    EXPECT_EQ(played_[0].kind, c.kind);
    if (c.kind == SoundPlan::kAudioFile) {
      EXPECT_EQ(played_[0].file, wav);
    }
  }
  DeleteFileW(ui::Widen(wav).c_str());
  DeleteFileW(ui::Widen(ogg).c_str());

  // An event that is off stays silent even from its Test button (reached here directly).
  played_.clear();
  // Two clicks turn the event on and off again. That leaves its Test button disabled, so the
  // notification is sent by Notify. The play action is still called once, with a silent plan.
  host_.Click(kRows[1].check);
  host_.Click(kRows[1].check);
  host_.Notify(kRows[1].test, BN_CLICKED);
  ASSERT_EQ(played_.size(), 1u);
  EXPECT_EQ(played_[0].kind, SoundPlan::kSilent);
}

TEST_F(EventsPageTest, TheCommandTestRunsTheCommandWithoutAFile) {
  host_.Click(IDC_AFTER_SAVE_ENABLED);
  host_.Click(IDC_AFTER_SAVE_RUN_COMMAND);
  struct Case {
    const wchar_t* command;
    std::vector<ShellRequest> run;
  };
  // The expected program path is built from the same directory that %APPDIR% has to give.
  const std::string directory = WindowsFileSystem().ProgramDirectory();
  const Case cases[] = {
      // The empty file name is still an argument, empty.
      {L"notepad %FILENAME%", {{"notepad", "", "\"\"", 1}}},
      {L"\"C:\\Tools\\My Viewer.exe\" \"%FILENAME%\"", {{"C:\\Tools\\My Viewer.exe", "", " \"\"", 1}}},
      // The program's folder may hold blanks: the program is quoted as a whole.
      {L"%APPDIR%\\conv.exe -x", {{directory + "\\conv.exe", "", " -x", 1}}},
      {L"\"C:\\Tools\\unbalanced.exe %FILENAME%", {}},
      {L"   ", {}},
  };
  // With no file, %FILENAME% becomes a quoted empty argument when it stands bare, while quotes
  // already around it are not doubled. After a quoted program the blank before the arguments is
  // kept. Unbalanced quotes and a blank command start nothing, so their expected list is empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(ui::Narrow(c.command));
    SetDlgItemTextW(host_.Dialog(), IDC_AFTER_SAVE_COMMAND, c.command);
    run_.clear();
    host_.Click(IDC_AFTER_SAVE_TEST);
    EXPECT_EQ(run_, c.run);
  }
}

}  // namespace
}  // namespace tessellum
