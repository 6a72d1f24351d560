// Ports of the save flow: the boxes and the dialog it shows, and the parts of the program whose
// state it reads or whose steps it starts (main window, series, the run, priority, sound and the
// after-save action).
#pragma once

#include <optional>
#include <string>

#include "capture/series_state.h"
#include "image/image.h"
#include "settings/message_box.h"
#include "settings/priority.h"
#include "settings/work_mode.h"
#include "output/clock.h"
#include "output/files.h"
#include "output/shot_write.h"

namespace tessellum {

struct SaveDialogChoice {
  std::string fileName;  // as the user left it: any extension or none
  int filterIndex = 1;   // the SaveFormat of the chosen filter
};

// The picture save dialog of the manual mode.
class PictureSaveDialog {
 public:
  virtual ~PictureSaveDialog() = default;
  // Opens preset with a file name and a filter index, showing `shot`, the picture being saved;
  // nothing when the user cancels.
  virtual std::optional<SaveDialogChoice> Run(const std::string& fileName, int filterIndex, const Image& shot) = 0;
};

// The main window, as far as a save touches it.
class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  virtual void BringToForeground() = 0;
  virtual bool Visible() = 0;
  virtual bool SettingsPageShown() = 0;
  // The Preview button: no shot waits on the preview page any more.
  virtual void DisablePreviewButton() = 0;
  // Closes the main window as its close box does.
  virtual void Close() = 0;
};

// How the save of a shot that someone waits for ended (a shot asked for on a command line).
enum class SaveEnd {
  kSaved,      // the file is in place
  kFailed,     // it could not be written
  kNameTaken,  // its name was taken and could not give way
};

// The run of the program.
class ProgramRun {
 public:
  virtual ~ProgramRun() = default;
  // `OneShot`: started by a command-line shot switch.
  virtual bool OneShot() = 0;
  virtual void QuitAfterOneShot() = 0;
};

// Whoever waits for the shot a command line asked for.
class AwaitedSave {
 public:
  virtual ~AwaitedSave() = default;
  // The save of the awaited shot has ended; called before what follows it, the end of the run
  // included.
  virtual void AwaitedSaveEnded(SaveEnd end) = 0;
};

class ShotSound {
 public:
  virtual ~ShotSound() = default;
  virtual void PlaySoundAfterSave() = 0;
};

class AfterSaveAction {
 public:
  virtual ~AfterSaveAction() = default;
  virtual void ExecuteAfterSave(const std::string& path) = 0;
  // Every shot in its file at `path`, taken in `mode`; `seriesOver`: a series shot after which the
  // series has stopped and none of its shots is still being written.
  virtual void ShotSaved(const std::string& path, WorkMode mode, bool seriesOver) = 0;
  // A shot could not be written.
  virtual void SaveFailed() = 0;
};

// The writer that shots of the automatic modes are handed to once their names are decided.
class ShotQueue {
 public:
  virtual ~ShotQueue() = default;
  // Whether a shot handed now would find a place at once.
  virtual bool HasRoom() = 0;
  // The shot is written after those handed before it; its result comes back in the same order.
  virtual void Hand(ShotWrite shot) = 0;
  // A failed write has been reported: shots handed from now on are written again.
  virtual void Resume() = 0;
};

struct SavePorts {
  FileSystem& files;
  Clock& clock;
  MessageBoxes& boxes;
  PictureSaveDialog& dialog;
  MainWindowView& window;
  SeriesState& series;
  ProgramRun& run;
  AwaitedSave& awaited;
  ShootingPriority& priority;
  ShotSound& sound;
  AfterSaveAction& afterSave;
  ShotQueue& writer;
};

}  // namespace tessellum
