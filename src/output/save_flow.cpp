#include "output/save_flow.h"

#include <algorithm>
#include <utility>

#include "lang/text_ids.h"
#include "output/auto_name.h"
#include "output/target.h"
#include "settings/work_mode.h"

namespace tessellum {

namespace {

void ShowError(MessageBoxes& boxes, const std::string& text) { boxes.Show(text, MessageKind::Error); }

}  // namespace

// The settings of one automatic work mode's names.
struct SaveFlow::Profile {
  std::string& directory;
  int nameFormat;
  const std::string& nameText;
  int& counter;
  int graphFormat;  // SaveFormat - 1
};

SaveFlow::SaveFlow(Settings& settings, Image& screenshot, const Strings& strings, const SavePorts& ports)
    : settings_(settings), screenshot_(screenshot), strings_(strings), ports_(ports) {}

void SaveFlow::AutosaveScreenshot() {
  Autosave({settings_.DirAutosave, settings_.FNameFormatAutosave, settings_.NameAutosave,
            settings_.NumberAutosave, settings_.GraphFormatAutosave});
}

void SaveFlow::AutosaveSerial() {
  Autosave({settings_.DirSaveSerial, settings_.FNameFormatSerial, settings_.NameSerial,
            settings_.NumberSerial, settings_.GraphFormatSerial});
}

void SaveFlow::Autosave(const Profile& profile) {
  const UsedDirectory used = UsableDirectory(profile.directory, ports_.files);
  // The field shows the directory actually used from now on, and is stored so; a fallback leaves
  // the user's choice alone, to be used again once it can be.
  const std::string wanted = profile.directory;
  if (!used.fellBack) profile.directory = used.path;
  const std::string namePart =
      AutoNamePart(profile.nameFormat, profile.nameText, profile.counter, ports_.clock.Now());
  const std::string stem = AutoNameStem(used.path, namePart);
  // The counter moves on whether or not the save that follows writes anything.
  if (profile.nameFormat == 2) profile.counter = NextCounter(profile.counter);
  counting_ = profile.nameFormat == 2 ? &profile.counter : nullptr;
  SaveScreenshot(stem, profile.graphFormat + 1);
  counting_ = nullptr;
  // Told only once the shot is with the writer: a series shot taken while the box is open must
  // not replace this one.
  if (used.fellBack) TellOfFallback(wanted, used.path);
}

void SaveFlow::TellOfFallback(const std::string& wanted, const std::string& used) {
  // Once for each folder that fails, not at every shot of a series.
  if (!toldOfFallback_.insert(wanted).second) return;
  ports_.window.BringToForeground();
  // A run for one shot that ends meanwhile waits until the user has read this.
  const bool quitAlready = quitRequested_;
  telling_ = true;
  ports_.boxes.Show(strings_.Lookup(kTextFolderFallback) + wanted + strings_.Lookup(kTextFolderFallbackUsed) + used +
                        strings_.Lookup(kTextFolderFallbackKept),
                    MessageKind::Notice);
  telling_ = false;
  if (quitRequested_ && !quitAlready) ports_.run.QuitAfterOneShot();
}

void SaveFlow::SaveScreenshot(const std::string& stem, int saveFormat) {
  const Next next = Attempt(stem, saveFormat);
  // Only the attempt that was awaited: the manual mode's dialog and the next shots are not.
  awaitNext_ = false;
  if (next == Next::kReopenDialog) SaveFileDialog();
}

void SaveFlow::SaveToFile(const std::string& path, int saveFormat, bool replace) {
  // Closed as a shot of work mode 1: the run for it ends with it, whatever the work mode.
  constexpr WorkMode kSingleShotMode = WorkMode::kAutosave;
  bool awaited = true;
  awaitNext_ = false;
  if (!replace && (ports_.files.FileExists(path) || BeingWritten(path))) {
    TellAwaited(awaited, SaveEnd::kNameTaken);
    screenshot_ = Image();
    EndAttempt(kSingleShotMode);
    return;
  }
  const std::string extension = ExtensionOf(path);
  Handed handed{path, kSingleShotMode, ports_.series.AfterSaveActionDue(), false, nullptr, 0, nullptr, awaited};
  ShotWrite shot{std::make_shared<const Image>(std::move(screenshot_)),
                 path,
                 path.substr(0, path.size() - extension.size()),
                 extension,
                 false,
                 replace,
                 saveFormat,
                 settings_.QualityJPEG};
  screenshot_ = Image();
  handed_.push_back(std::move(handed));
  ports_.writer.Hand(std::move(shot));
}

void SaveFlow::SaveFileDialog() {
  // A refused overwrite or a failed write in work mode 0 leads back here; each confirmation is a
  // new attempt, until one ends or the user cancels.
  // The shot is held from now on: one taken while the dialog or its question is open is another.
  SaveDialogOf(screenshot_.ShareReadOnly());
}

void SaveFlow::SaveDialogOf(const std::shared_ptr<const Image>& shot) {
  for (;;) {
    const DialogPreset preset = SaveDialogPreset();
    auto choice = ports_.dialog.Run(preset.fileName, preset.filterIndex, *shot);
    if (!choice) return;
    const int saveFormat = ChosenSaveFormat(choice->fileName, choice->filterIndex);
    settings_.LastSavePath = choice->fileName;
    settings_.LastSaveFormat = saveFormat;
    if (Attempt(choice->fileName, saveFormat, shot) != Next::kReopenDialog) return;
  }
}

SaveFlow::DialogPreset SaveFlow::SaveDialogPreset() {
  // A stored name with a folder is the last save's. A bare one ("NoName") means none was made
  // yet: the dialog opens where the autosave puts shots, not in whatever folder the process was
  // started from, and offers the format that keeps a screen's pixels in the least room.
  const std::string& last = settings_.LastSavePath;
  if (last.find_first_of("\\:") != std::string::npos) return {last, settings_.LastSaveFormat};
  constexpr int kPng = 3;
  const UsedDirectory folder = UsableDirectory(settings_.DirAutosave, ports_.files);
  if (folder.fellBack) return {last, kPng};
  const std::string separator = folder.path.ends_with('\\') ? "" : "\\";
  return {folder.path + separator + last, kPng};
}

SaveFlow::Next SaveFlow::Attempt(const std::string& stem, int saveFormat,
                                 const std::shared_ptr<const Image>& manualShot) {
  const std::string extension = SaveFormatExtension(saveFormat);
  const std::string first = TargetPath(stem, saveFormat);
  const std::string name = first.substr(0, first.size() - extension.size());

  const Target target = Resolve(name, extension);
  if (target.outcome != Target::kPath) return EndWithoutPath(target.outcome, first);
  Hand(target.path, name, extension, saveFormat, manualShot);
  return Next::kDone;
}

SaveFlow::Next SaveFlow::EndWithoutPath(Target::Outcome outcome, const std::string& path) {
  switch (outcome) {
    case Target::kAskDialog:
      return Next::kReopenDialog;
    case Target::kAllNamesTaken:
      TellAwaited(awaitNext_, SaveEnd::kNameTaken);
      AllNamesTaken(path);
      EndSave();
      return Next::kDone;
    default:
      // Work mode 3 writes no file.
      TellAwaited(awaitNext_, SaveEnd::kNameTaken);
      return Next::kDone;
  }
}

SaveFlow::Target SaveFlow::Resolve(const std::string& name, const std::string& extension) {
  // Without renaming, the automatic modes replace a file of the name, as the setting's label says.
  if (ReplaceInForce()) return {Target::kPath, name + extension};
  std::string path = PathToWrite(name + extension);
  if (!path.empty()) return {Target::kPath, path};
  if (WorkModeOf(settings_) == WorkMode::kManual) return {Target::kAskDialog, {}};
  if (!RenameInForce()) return {Target::kDropped, {}};
  for (int n = 1; n <= kMaxNumberedName; ++n) {
    path = PathToWrite(NumberedPath(name, n, extension));
    if (!path.empty()) return {Target::kPath, path};
  }
  return {Target::kAllNamesTaken, {}};
}

std::string SaveFlow::PathToWrite(const std::string& path) {
  switch (WorkModeOf(settings_)) {
    case WorkMode::kManual:
      // A name still being written is asked about as the file it is about to be.
      if (!ports_.files.FileExists(path) && !BeingWritten(path)) return path;
      ports_.window.BringToForeground();
      return ports_.boxes.Show(path + strings_.Lookup(kTextRewriteQuestion), MessageKind::Warning) == Answer::Yes
                 ? path
                 : std::string();
    case WorkMode::kAutosave:
    case WorkMode::kSeries: {
      return BeingWritten(path) || ports_.files.FileExists(path) ? std::string() : path;
    }
    default:
      return {};
  }
}

bool SaveFlow::BeingWritten(const std::string& path) const {
  return std::any_of(handed_.begin(), handed_.end(), [&](const Handed& shot) { return SamePath(shot.path, path); });
}

bool SaveFlow::RenameInForce() const {
  return (WorkModeOf(settings_) == WorkMode::kAutosave && settings_.RenameAutosave) ||
         (WorkModeOf(settings_) == WorkMode::kSeries && settings_.RenameSerial);
}

bool SaveFlow::ReplaceInForce() const {
  return (WorkModeOf(settings_) == WorkMode::kAutosave && !settings_.RenameAutosave) ||
         (WorkModeOf(settings_) == WorkMode::kSeries && !settings_.RenameSerial);
}

void SaveFlow::Hand(const std::string& path, const std::string& name, const std::string& extension,
                    int saveFormat, const std::shared_ptr<const Image>& manualShot) {
  // What follows the write is decided by the state now, at the shot, not at the write: the window
  // shown by the user meanwhile is not for this shot to close.
  Handed handed{path,      WorkModeOf(settings_), ports_.series.AfterSaveActionDue(), ports_.window.Visible(),
                counting_, counting_ ? *counting_ : 0, nullptr, std::exchange(awaitNext_, false)};
  ShotWrite shot{nullptr, path, name, extension, RenameInForce(), ReplaceInForce(), saveFormat, settings_.QualityJPEG};
  if (WorkModeOf(settings_) == WorkMode::kManual) {
    // The manual save keeps its shot in hand until the write is known: a failed one is offered
    // again in the dialog. The user agreed to replace a file of this name.
    handed.manualShot = manualShot ? manualShot : screenshot_.ShareReadOnly();
    shot.image = handed.manualShot;
    shot.replace = true;
  } else {
    shot.image = std::make_shared<const Image>(std::move(screenshot_));
    screenshot_ = Image();
  }
  handed_.push_back(std::move(handed));
  ports_.writer.Hand(std::move(shot));
}

void SaveFlow::Written(const WriteResult& result) {
  if (handed_.empty()) return;
  Handed shot = handed_.front();
  handed_.pop_front();
  // The caller hears first: the end of the attempt may end the run.
  switch (result.outcome) {
    case WriteResult::kWritten:
      TellAwaited(shot.awaited, SaveEnd::kSaved);
      break;
    case WriteResult::kDropped:
    case WriteResult::kAllNamesTaken:
      TellAwaited(shot.awaited, SaveEnd::kNameTaken);
      break;
    default:
      TellAwaited(shot.awaited, SaveEnd::kFailed);
      break;
  }
  // A manual save whose shot the user has replaced meanwhile leaves the new one and its window be.
  const bool stillInHand = shot.manualShot && shot.manualShot->Storage() == screenshot_.Storage();
  switch (result.outcome) {
    case WriteResult::kWritten:
      Succeeded(shot, result.path, shot.windowShown && (!shot.manualShot || stillInHand), stillInHand);
      break;
    case WriteResult::kFailed:
      ports_.afterSave.SaveFailed();
      RewindCounter(shot);
      // Shots taken from now on are new ones: the user may go on while the message is open.
      ports_.writer.Resume();
      SaveError(result.path, shot.workMode);
      if (shot.manualShot) {
        // The user may pick another place for the shot that could not be written.
        if (stillInHand) SaveFileDialog();
      } else {
        EndAttempt(shot.workMode);
      }
      break;
    case WriteResult::kDropped:
      EndAttempt(shot.workMode);
      break;
    case WriteResult::kAllNamesTaken:
      AllNamesTaken(result.path);
      EndAttempt(shot.workMode);
      break;
    case WriteResult::kDiscarded:
      break;
  }
}

void SaveFlow::RewindCounter(const Handed& failed) {
  // The shots behind the failed one are never written, as if the series had stopped at the
  // failure: the counter goes back to just after it, unless something else has moved it since.
  if (!failed.counter) return;
  int last = failed.counterAfter;
  for (const Handed& behind : handed_) {
    if (behind.counter == failed.counter) last = behind.counterAfter;
  }
  if (*failed.counter == last) *failed.counter = failed.counterAfter;
}

void SaveFlow::AllNamesTaken(const std::string& path) {
  StopSeries();
  ports_.window.BringToForeground();
  ShowError(ports_.boxes, strings_.Lookup(kTextTooManyNames) + path + strings_.Lookup(kTextTooManyNamesLimit) +
                              "100000" + strings_.Lookup(kTextTooManyNamesEnd));
}

void SaveFlow::Succeeded(const Handed& shot, const std::string& path, bool windowShown, bool shotInHand) {
  ports_.sound.PlaySoundAfterSave();
  if (shot.afterSaveDue) ports_.afterSave.ExecuteAfterSave(path);
  const bool seriesOver = shot.workMode == WorkMode::kSeries && !ports_.series.TimerEnabled() &&
                          std::none_of(handed_.begin(), handed_.end(),
                                       [](const Handed& behind) { return behind.workMode == WorkMode::kSeries; });
  ports_.afterSave.ShotSaved(path, shot.workMode, seriesOver);
  if (shotInHand) screenshot_ = Image();
  EndAttempt(shot.workMode);
  if (windowShown && ports_.window.Visible()) {
    if (ports_.window.SettingsPageShown()) {
      ports_.window.DisablePreviewButton();
    } else {
      ports_.window.Close();
    }
  }
}

void SaveFlow::EndSave() {
  screenshot_ = Image();
  EndAttempt(WorkModeOf(settings_));
}

void SaveFlow::EndAttempt(WorkMode mode) {
  if (settings_.PriorityChange && settings_.PriorityAutoChange && mode != WorkMode::kSeries) {
    ports_.priority.RestoreNormal();
  }
  if (ports_.run.OneShot() && (mode == WorkMode::kAutosave || mode == WorkMode::kClipboard)) Quit();
}

void SaveFlow::SaveError(const std::string& path, WorkMode workMode) {
  // No series shot may be taken while the box is open, and a series ends at its first failure.
  StopSeries();
  ShowError(ports_.boxes, strings_.Lookup(kTextCannotSave) + path + strings_.Lookup(kTextCannotSaveReasons));
  ports_.window.BringToForeground();
  if (ports_.run.OneShot() && workMode != WorkMode::kManual) Quit();
}

void SaveFlow::StopSeries() {
  if (ports_.series.TimerEnabled()) ports_.series.DisableTimer();
}

void SaveFlow::TellAwaited(bool& awaited, SaveEnd end) {
  if (!std::exchange(awaited, false)) return;
  ports_.awaited.AwaitedSaveEnded(end);
}

// A failed one-shot save ends the run in SaveError and again in EndSave: once is enough.
void SaveFlow::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  if (!telling_) ports_.run.QuitAfterOneShot();
}

}  // namespace tessellum
