// Fakes of the save flow's ports other than the file system. Each records what it is asked in
// the shared call log and answers from what the test set up.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fakes/call_log.h"
#include "output/save_ports.h"

namespace tessellum::testing {

class FakeClock : public Clock {
 public:
  LocalTime now{2012, 3, 5, 14, 3, 7};
  LocalTime Now() override { return now; }
};

// The save flow's boxes, logged into the call log among its other steps.
class FakeSaveBoxes : public MessageBoxes {
 public:
  explicit FakeSaveBoxes(CallLog& log) : log_(log) {}
  std::deque<bool> answers;  // Yes or No, one per question; a question without one is answered No
  // What happens while a box is open (its message loop delivers results, say); for a question, while
  // it is asked.
  std::function<void()> whileOpen;
  std::function<void()> whileAsking;
  // Questions are logged as "AskYesNo", reports as "ShowError" and "ShowNotice".
  Answer Show(const std::string& text, MessageKind kind) override {
    if (kind == MessageKind::Error || kind == MessageKind::Notice) {
      log_.Add((kind == MessageKind::Error ? "ShowError " : "ShowNotice ") + text);
      if (whileOpen) whileOpen();
      return Answer::Ok;
    }
    log_.Add("AskYesNo " + text);
    if (whileAsking) whileAsking();
    if (answers.empty()) return Answer::No;
    bool yes = answers.front();
    answers.pop_front();
    return yes ? Answer::Yes : Answer::No;
  }

 private:
  CallLog& log_;
};

class FakePictureSaveDialog : public PictureSaveDialog {
 public:
  explicit FakePictureSaveDialog(CallLog& log) : log_(log) {}
  std::deque<std::optional<SaveDialogChoice>> choices;  // one per opening; none left: cancelled
  // What happens while the dialog is open (a shot taken, say).
  std::function<void()> whileOpen;
  // The pixels of the picture the dialog showed at its last opening.
  const PixelStorage* shown = nullptr;
  std::optional<SaveDialogChoice> Run(const std::string& fileName, int filterIndex, const Image& shot) override {
    log_.Add("SaveDialog " + fileName + " " + std::to_string(filterIndex));
    shown = shot.Storage();
    if (whileOpen) whileOpen();
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }

 private:
  CallLog& log_;
};

class FakeMainWindow : public MainWindowView {
 public:
  explicit FakeMainWindow(CallLog& log) : log_(log) {}
  bool visible = false;
  bool settingsPage = false;
  void BringToForeground() override { log_.Add("BringToForeground"); }
  bool Visible() override { return visible; }
  bool SettingsPageShown() override { return settingsPage; }
  void DisablePreviewButton() override { log_.Add("DisablePreviewButton"); }
  void Close() override {
    log_.Add("CloseMainWindow");
    visible = false;
  }

 private:
  CallLog& log_;
};

class FakeSeries : public SeriesState {
 public:
  explicit FakeSeries(CallLog& log) : log_(log) {}
  bool running = false;
  bool afterSaveDue = true;
  bool TimerEnabled() override { return running; }
  void DisableTimer() override {
    log_.Add("DisableSeriesTimer");
    running = false;
  }
  bool AfterSaveActionDue() override { return afterSaveDue; }

 private:
  CallLog& log_;
};

class FakeProgramRun : public ProgramRun, public AwaitedSave {
 public:
  explicit FakeProgramRun(CallLog& log) : log_(log) {}
  bool oneShot = false;
  bool OneShot() override { return oneShot; }
  void QuitAfterOneShot() override { log_.Add("QuitAfterOneShot"); }
  void AwaitedSaveEnded(SaveEnd end) override {
    log_.Add(end == SaveEnd::kSaved ? "AwaitedSaved" : end == SaveEnd::kFailed ? "AwaitedFailed" : "AwaitedNameTaken");
  }

 private:
  CallLog& log_;
};

class FakePriority : public ShootingPriority {
 public:
  explicit FakePriority(CallLog& log) : log_(log) {}
  void Raise(bool raise) override { log_.Add(raise ? "RaisePriority" : "RestoreNormalPriority"); }

 private:
  CallLog& log_;
};

class FakeShotSound : public ShotSound {
 public:
  explicit FakeShotSound(CallLog& log) : log_(log) {}
  void PlaySoundAfterSave() override { log_.Add("PlaySoundAfterSave"); }

 private:
  CallLog& log_;
};

class FakeAfterSaveAction : public AfterSaveAction {
 public:
  explicit FakeAfterSaveAction(CallLog& log) : log_(log) {}
  void ExecuteAfterSave(const std::string& path) override { log_.Add("ExecuteAfterSave " + path); }
  // Apart from the log, whose sequences the save tests read: each saved path, with "!" when it
  // ended its series.
  void ShotSaved(const std::string& path, WorkMode, bool seriesOver) override {
    saved.push_back(path + (seriesOver ? "!" : ""));
  }
  void SaveFailed() override { ++failures; }
  std::vector<std::string> saved;
  int failures = 0;

 private:
  CallLog& log_;
};

// The writer, without a thread: a shot handed over is written at once, or, while `holding`, waits
// until the test lets the writer go on. Results go to `written`, as the window would pass them.
class FakeShotQueue : public ShotQueue {
 public:
  explicit FakeShotQueue(FileSystem& files) : files_(files) {}
  std::function<void(const WriteResult&)> written;
  bool holding = false;
  bool room = true;
  int resumed = 0;
  std::deque<ShotWrite> held;

  bool HasRoom() override { return room; }
  void Hand(ShotWrite shot) override {
    held.push_back(std::move(shot));
    if (!holding) WriteAll();
  }
  void Resume() override { ++resumed; }

  // Writes the oldest shot held and reports how it went.
  void WriteNext() {
    ShotWrite shot = std::move(held.front());
    held.pop_front();
    written(WriteShot(shot, files_));
  }
  void WriteAll() {
    while (!held.empty()) WriteNext();
  }

 private:
  FileSystem& files_;
};

}  // namespace tessellum::testing
