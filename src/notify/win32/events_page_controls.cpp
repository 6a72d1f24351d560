#include "notify/win32/events_page_controls.h"

#include "lang/text_ids.h"
#include "notify/win32/shell_runner.h"
#include "output/win32/windows_files.h"
#include "page_ids.h"
#include "ui/file_dialog.h"
#include "ui/text.h"

namespace tessellum {

namespace {

struct SoundRow {
  int file;
  int browse;
  int test;
};

// Rows of events 1 (the shot) to 5 (the four work modes chosen by hotkey).
constexpr SoundRow kRows[] = {
    {IDC_SOUND_SHOT_PATH, IDC_SOUND_SHOT_BROWSE, IDC_SOUND_SHOT_TEST},
    {IDC_SOUND_MANUAL_PATH, IDC_SOUND_MANUAL_BROWSE, IDC_SOUND_MANUAL_TEST},
    {IDC_SOUND_AUTOSAVE_PATH, IDC_SOUND_AUTOSAVE_BROWSE, IDC_SOUND_AUTOSAVE_TEST},
    {IDC_SOUND_SERIES_PATH, IDC_SOUND_SERIES_BROWSE, IDC_SOUND_SERIES_TEST},
    {IDC_SOUND_CLIPBOARD_PATH, IDC_SOUND_CLIPBOARD_BROWSE, IDC_SOUND_CLIPBOARD_TEST},
};

const SoundRow& Row(int event) { return kRows[event - 1]; }

}  // namespace

void EventsPageControls::Attach(HWND page, HWND owner, const Strings& strings, SettingsReader readSettings,
                                std::function<bool()> oneShot) {
  page_ = page;
  strings_ = &strings;
  readSettings_ = std::move(readSettings);
  oneShot_ = std::move(oneShot);
  programDirectory_ = WindowsFileSystem().ProgramDirectory();
  // A path that does not exist is taken as typed: playing it falls back to the system's sound.
  actions_.chooseAudioFile = [owner](const std::string& filter) {
    return ui::ChooseFile(owner, filter, {}, ui::FileDialogKind::Open);
  };
  actions_.playSound = [](const SoundPlan& plan) { PlaySoundPlan(plan); };
  actions_.run = [owner](const ShellRequest& request) { RunShellRequest(owner, request); };
}

bool EventsPageControls::OnCommand(int id, int code) {
  if (!page_) return false;
  const bool clicked = code == BN_CLICKED;
  for (int event = 1; event <= 5; ++event) {
    const SoundRow& row = Row(event);
    if (id == row.browse) {
      if (clicked) Browse(event);
    } else if (id == row.test) {
      if (clicked) TestSound(event);
    } else {
      continue;
    }
    return true;
  }
  if (id == IDC_AFTER_SAVE_TEST) {
    if (clicked) TestCommand();
    return true;
  }
  return false;
}

void EventsPageControls::Browse(int event) {
  // The settings import shares the open dialog but sets its own filter each time it opens it.
  if (auto path = actions_.chooseAudioFile(strings_->Lookup(kTextAudioFilter))) {
    SetDlgItemTextW(page_, Row(event).file, ui::Widen(*path).c_str());
  }
}

void EventsPageControls::TestSound(int event) {
  // Every rule of a real event holds: an event that is off stays silent, a missing file gives the
  // system's sound.
  actions_.playSound(PlanSound(event, readSettings_(), oneShot_(), files_));
}

void EventsPageControls::TestCommand() {
  // No file has been saved: %FILENAME% becomes empty.
  const Settings settings = readSettings_();
  if (auto request = CommandRequest(settings.ExecuteCommand, "", programDirectory_)) actions_.run(*request);
}

}  // namespace tessellum
