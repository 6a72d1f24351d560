// Saving a shot, from a stem and a format to a written file, and what closes every attempt: the
// automatic names of work modes 1 and 2, taken names, the manual save dialog of work mode 0, the
// failure report and the end of the attempt.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "image/image.h"
#include "lang/strings.h"
#include "output/save_ports.h"
#include "settings/settings.h"
#include "settings/work_mode.h"

namespace tessellum {

class SaveFlow {
 public:
  // The flow reads the settings in force at each step and writes back the directory fields, the
  // counters and the save dialog's last choice. `screenshot` is the shot in hand.
  SaveFlow(Settings& settings, Image& screenshot, const Strings& strings, const SavePorts& ports);

  // Work mode 1: saves under a name built from the autosave profile.
  void AutosaveScreenshot();
  // Work mode 2: the same with the series profile.
  void AutosaveSerial();

  // Resolves the target path (taken names by work mode: asked about, numbered or replaced) and hands the shot to the writer; what
  // follows runs when its result comes back (`Written`). The automatic modes let go of the shot;
  // work mode 0 keeps it in hand until then, to offer it again if the write fails.
  // A stem may carry an extension: a recognised one is replaced by the format's.
  void SaveScreenshot(const std::string& stem, int saveFormat);

  // The shot a command line asked to be written to `path` (a "/file:" switch), in `saveFormat`:
  // awaited, and an attempt of its own, closed as a single automatic shot is, that replaces a file
  // only with `replace` and touches no folder field, counter or name of the work modes.
  void SaveToFile(const std::string& path, int saveFormat, bool replace);

  // The next save attempt is of the shot a command line asked for: how it ends is told to the run
  // (`AwaitedSaveEnded`), before anything that follows its end.
  void AwaitNextSave() { awaitNext_ = true; }

  // The writer's result for the oldest shot handed to it: the sound, the after-save action, the
  // end of the attempt or the failure report; after a failed manual save, the dialog again.
  void Written(const WriteResult& result);

  // The manual save: the dialog, then a save attempt for its choice; cancelling does nothing. The
  // dialog saves the shot in hand when it opened, whatever is taken while it is open.
  void SaveFileDialog();
  // The same for another picture than the shot in hand (a pin's), which stays in hand.
  void SaveFileDialog(const Image& picture) { SaveDialogOf(picture.ShareReadOnly()); }

  // Closes a save attempt: drops the shot, lowers a raised priority, ends a one-shot run.
  void EndSave();

  // The path when it may be written in the work mode in force, else an empty text.
  std::string PathToWrite(const std::string& path);

 private:
  struct Profile;
  // Where a save attempt goes, or how it ends without a path.
  struct Target {
    enum Outcome { kPath, kAskDialog, kAllNamesTaken, kDropped } outcome;
    std::string path;
  };
  enum class Next { kDone, kReopenDialog };
  // What the save dialog opens with.
  struct DialogPreset {
    std::string fileName;
    int filterIndex;
  };
  DialogPreset SaveDialogPreset();
  void SaveDialogOf(const std::shared_ptr<const Image>& shot);
  // A shot with the writer, as much as its end needs to know.
  struct Handed {
    std::string path;
    // How its attempt closes goes by the work mode of the shot: a mode changed while the shot is
    // written (hotkey 5) neither keeps a run for one shot alive nor leaves the priority raised.
    WorkMode workMode;
    bool afterSaveDue;
    bool windowShown;  // the main window was visible when the shot was taken
    int* counter;  // the profile's counter when the name used it, else null
    int counterAfter;
    // The manual save's shot, still in hand while it is written; null in the automatic modes.
    std::shared_ptr<const Image> manualShot;
    bool awaited = false;  // a command line waits for its end
  };

  void Autosave(const Profile& profile);
  // The directory field names one that cannot be used: the program directory takes the shots.
  void TellOfFallback(const std::string& wanted, const std::string& used);
  // `manualShot`: the manual save's shot, held since its dialog opened; null for the others.
  Next Attempt(const std::string& stem, int saveFormat, const std::shared_ptr<const Image>& manualShot = nullptr);
  Next EndWithoutPath(Target::Outcome outcome, const std::string& path);
  Target Resolve(const std::string& name, const std::string& extension);
  void Hand(const std::string& path, const std::string& name, const std::string& extension, int saveFormat,
            const std::shared_ptr<const Image>& manualShot);
  // `windowShown`: the main window was visible at the shot; only then does the save close it or
  // change its preview button. `shotInHand`: the shot in hand is the one written, and is done with.
  void Succeeded(const Handed& shot, const std::string& path, bool windowShown, bool shotInHand);
  void AllNamesTaken(const std::string& path);
  // Reports that `path` could not be written, for a shot taken in `workMode`.
  void SaveError(const std::string& path, WorkMode workMode);
  // The steps of EndSave after the image is dropped, for a shot taken in `workMode`.
  void EndAttempt(WorkMode workMode);
  void RewindCounter(const Handed& failed);
  // A shot with the writer goes to `path`.
  bool BeingWritten(const std::string& path) const;
  // A taken name in an automatic mode gives way to a numbered one (renaming), or its file is
  // replaced (no renaming).
  bool RenameInForce() const;
  bool ReplaceInForce() const;
  void StopSeries();
  void Quit();
  // Tells the run how the awaited save ended, once.
  void TellAwaited(bool& awaited, SaveEnd end);

  Settings& settings_;
  Image& screenshot_;
  const Strings& strings_;
  SavePorts ports_;
  // Shots with the writer, oldest first: their names count as taken until they are written.
  std::deque<Handed> handed_;
  // The counter of the automatic name being saved, while it is.
  int* counting_ = nullptr;
  bool quitRequested_ = false;
  bool awaitNext_ = false;
  bool telling_ = false;  // a message that a quit waits for is open
  // Directory fields whose fallback the user has been told of.
  std::set<std::string> toldOfFallback_;
};

}  // namespace tessellum
