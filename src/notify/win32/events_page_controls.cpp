#include "notify/win32/events_page_controls.h"

#include "notify/events_page.h"
#include "notify/win32/shell_runner.h"
#include "output/win32/windows_files.h"
#include "page_ids.h"
#include "ui/file_dialog.h"
#include "ui/text.h"

namespace tessellum {

namespace {

constexpr int kAudioFilter = 850;
constexpr int kAudioFileKind = 1;

struct SoundRow {
  int check;
  int kinds[3];  // system sound, audio file, speaker
  int file;
  int browse;
  int test;
};

// Rows of events 1 (the shot) to 5 (the four work modes chosen by hotkey).
constexpr SoundRow kRows[] = {
    {IDC_CHECKBOX7, {IDC_RADIOBUTTON15, IDC_RADIOBUTTON16, IDC_RADIOBUTTON17}, IDC_EDIT4, IDC_PNGBITBTN4, IDC_PNGBITBTN5},
    {IDC_CHECKBOX15, {IDC_RADIOBUTTON26, IDC_RADIOBUTTON27, IDC_RADIOBUTTON28}, IDC_EDIT7, IDC_PNGBITBTN6, IDC_PNGBITBTN7},
    {IDC_CHECKBOX16, {IDC_RADIOBUTTON29, IDC_RADIOBUTTON30, IDC_RADIOBUTTON31}, IDC_EDIT8, IDC_PNGBITBTN8, IDC_PNGBITBTN9},
    {IDC_CHECKBOX17, {IDC_RADIOBUTTON32, IDC_RADIOBUTTON33, IDC_RADIOBUTTON34}, IDC_EDIT9, IDC_PNGBITBTN10, IDC_PNGBITBTN11},
    {IDC_CHECKBOX18, {IDC_RADIOBUTTON35, IDC_RADIOBUTTON36, IDC_RADIOBUTTON37}, IDC_EDIT10, IDC_PNGBITBTN12, IDC_PNGBITBTN13},
};

constexpr int kModeButtons[] = {IDC_RADIOBUTTON18, IDC_RADIOBUTTON19, IDC_RADIOBUTTON20, IDC_RADIOBUTTON38};
// Edit11, its Test button, and the picture and labels that explain the variables.
constexpr int kCommandControls[] = {IDC_EDIT11, IDC_PNGBITBTN17, IDC_IMAGE6, IDC_LABEL48, IDC_LABEL51, IDC_LABEL53};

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

bool EventsPageControls::Ticked(int id) const { return IsDlgButtonChecked(page_, id) == BST_CHECKED; }

bool EventsPageControls::OnCommand(int id, int code) {
  if (!page_) return false;
  const bool clicked = code == BN_CLICKED;
  for (int event = 1; event <= 5; ++event) {
    const SoundRow& row = Row(event);
    if (id == row.check) {
      if (clicked) SoundEventClick(event);
    } else if (id == row.kinds[kAudioFileKind]) {
      // The audio-file choice only enables, and only for an event that is on.
      if (clicked && Ticked(row.check)) EnableSoundFile(event, true);
    } else if (id == row.kinds[0] || id == row.kinds[2]) {
      if (clicked) EnableSoundFile(event, false);
    } else if (id == row.browse) {
      if (clicked) Browse(event);
    } else if (id == row.test) {
      if (clicked) TestSound(event);
    } else {
      continue;
    }
    return true;
  }
  switch (id) {
    case IDC_CHECKBOX8:
      if (clicked) {
        const bool on = Ticked(IDC_CHECKBOX8);
        EnableAfterSaveModes(on);
        EnableCommand(on && Ticked(IDC_RADIOBUTTON38));
      }
      return true;
    case IDC_RADIOBUTTON18:
    case IDC_RADIOBUTTON19:
    case IDC_RADIOBUTTON20:
      if (clicked) EnableCommand(false);
      return true;
    case IDC_RADIOBUTTON38:
      if (clicked) EnableCommand(Ticked(IDC_CHECKBOX8) && Ticked(IDC_RADIOBUTTON38));
      return true;
    case IDC_PNGBITBTN17:
      if (clicked) TestCommand();
      return true;
    default:
      return false;
  }
}

void EventsPageControls::SoundEventClick(int event) {
  const SoundRow& row = Row(event);
  const int kind = Ticked(row.kinds[kAudioFileKind]) ? kAudioFileKind : Ticked(row.kinds[2]) ? 2 : 0;
  const SoundRowEnabling enabling = SoundRowEnabled(Ticked(row.check), kind);
  EnableSoundKind(event, enabling.kindButtons);
  EnableSoundFile(event, enabling.fileField);
}

void EventsPageControls::EnableSoundKind(int event, bool enabled) {
  const SoundRow& row = Row(event);
  for (int id : {row.kinds[0], row.kinds[1], row.kinds[2], row.test}) EnableWindow(GetDlgItem(page_, id), enabled);
}

void EventsPageControls::EnableSoundFile(int event, bool enabled) {
  const SoundRow& row = Row(event);
  for (int id : {row.file, row.browse}) EnableWindow(GetDlgItem(page_, id), enabled);
}

void EventsPageControls::EnableAfterSaveModes(bool enabled) {
  for (int id : kModeButtons) EnableWindow(GetDlgItem(page_, id), enabled);
}

void EventsPageControls::EnableCommand(bool enabled) {
  for (int id : kCommandControls) EnableWindow(GetDlgItem(page_, id), enabled);
}

void EventsPageControls::Browse(int event) {
  // The settings import shares the open dialog but sets its own filter each time it opens it.
  if (auto path = actions_.chooseAudioFile(strings_->LoadStrEx(kAudioFilter))) {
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
