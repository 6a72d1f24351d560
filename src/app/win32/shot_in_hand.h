// The shot in hand: the one screenshot image, from its capture through the inscription and the
// route of the work mode to its save. The preview page's picture, the save dialog and the save
// flow all work on it; nothing else holds the image.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/exit_code.h"
#include "app/lifecycle.h"
#include "app/shot_plan.h"
#include "app/win32/main_window_presence.h"
#include "app/win32/requested_shot.h"
#include "app/win32/tray_presence.h"
#include "capture/capture_kind.h"
#include "image/image.h"
#include "capture/shot_routing.h"
#include "capture/unchanged_frames.h"
#include "output/win32/clipboard_copy.h"
#include "capture/win32/preview_picture.h"
#include "capture/win32/screen_capture.h"
#include "capture/win32/series_timer.h"
#include "lang/strings.h"
#include "notify/win32/save_notifications.h"
#include "output/save_flow.h"
#include "output/writer_thread.h"
#include "output/win32/picture_save_dialog.h"
#include "output/win32/windows_clock.h"
#include "output/win32/windows_files.h"
#include "settings/font_choice.h"
#include "settings/settings.h"
#include "ui/window.h"

namespace tessellum {

// The editor a plan's "edit first" opens over the shot in hand; false when it could not open.
class ShotEditor {
 public:
  virtual ~ShotEditor() = default;
  virtual bool EditShot() = 0;
};

class ShotInHand : public SeriesShots, public LifecycleShot, private ShotRoute {
 public:
  // The ports of the save flow that lie outside the shot: files, boxes, the series, the main
  // window, the run and the priority. `owner` owns the clipboard copy, its timer, the save dialog
  // and the shot's messages. `requested` is told how the shot a command line asked for ends; `tray`
  // warns of a refused copy.
  ShotInHand(Settings& settings, AppFlags& flags, const Strings& strings, FontChoice& fonts, const ui::Window& owner,
             MainWindowPresence& mainWindow, ProgramRun& run, ShootingPriority& priority, RequestedShot& requested,
             TrayPresence& tray, SaveNotifications& notifications, FileSystem& files, MessageBoxes& boxes,
             SeriesState& series);

  // Once the owner window is there: the clipboard copy's retries run on its timer `timerId`.
  void AttachClipboard(UINT_PTR timerId) { clipboard_.Attach(owner_.Handle(), timerId); }
  // WM_RENDERFORMAT, WM_RENDERALLFORMATS and WM_DESTROYCLIPBOARD of the owner window: the shot on
  // the clipboard is made from the pixels held for it.
  void OnClipboardMessage(UINT message, WPARAM wParam) { clipboard_.OnClipboardMessage(message, wParam); }
  // The clipboard timer's tick: the waiting copy is tried again.
  void OnClipboardTimer() { clipboard_.OnTimer(); }
  // A copy waits for the clipboard: a run for one shot ends once it has ended.
  bool ClipboardCopyWaiting() const { return clipboard_.Waiting(); }
  // The end of the program: a copy still waiting has its last try.
  void FinishClipboardCopy() { clipboard_.Finish(); }

  // The preview page's picture box shows the shot from now on.
  bool AttachPreview(HWND control) { return preview_.Attach(control, image_); }

  const tessellum::Image& Shot() const { return image_; }
  // Where on the desktop the shot in hand was taken, in virtual-screen coordinates.
  const Rect& ShotPlace() const { return place_; }
  // A run that stays reads the screen on a thread of its own from now on (see GdiScreen).
  void StartCaptureThread() { screen_.StartCaptureThread(FullScreen()); }
  // A run asked for a shot of the whole screen (or of an area of the desktop) at its start: the
  // shot's memory (see GdiScreen) and the writer's thread are made while the window is. The
  // settings are not read yet: a full-screen shot is guessed to be of the primary monitor.
  void PrepareFirstShot(bool wholeDesktop) {
    screen_.PrepareFirstShot(wholeDesktop ? BoundsOfAll(DesktopMonitors()) : FullScreen());
    writer_.Prepare();
  }
  // A copy of every monitor for the overlay to freeze, and where it lies; false when the screen
  // cannot be read.
  bool CaptureDesktop(tessellum::Image& frozen, Rect& place);

  // SeriesShots, and the shot of a press: the screen, the active window, or the area of a running
  // area series, taken and carried out by its plan.
  void Take(CaptureKind kind, const Rect& seriesArea) override;
  // The confirmed area of the overlay becomes the shot and goes where every shot goes.
  void TakeArea(tessellum::Image area, const Rect& place) {
    image_ = std::move(area);
    place_ = place;
  }
  void RouteArea() { CarryOut(Plan(CaptureKind::kArea)); }
  // The editor's picture becomes the shot in hand: the preview, the viewer, Save and the
  // clipboard see it from now on.
  void TakeEdited(tessellum::Image picture) {
    image_ = std::move(picture);
    preview_.Refresh();
    // The clipboard had the shot as it was taken: it gets the edited one in its place.
    if (settings_.CopyImageToClipboard) CopyToClipboard(false);
  }
  // The editor that opens over a shot whose plan says so.
  void AttachEditor(ShotEditor& editor) { editor_ = &editor; }
  // A shot waits for the editor before it goes on to its save or its clipboard copy.
  bool AwaitingEdit() const { return heldPlan_.has_value(); }
  // Done: the edited picture goes on as the shot would have (name, counter, inscription, copy,
  // sounds, after-save action).
  void HandOnEdited(tessellum::Image picture);
  // Discarded: the shot goes nowhere, and no counter moves.
  void DropEdited();
  // Another picture than the shot (the editor's Ctrl+S, a pin's Save as…): a copy through the
  // manual save's dialog and writer, whatever the work mode; the shot in hand stays.
  void SaveCopyDialog(const tessellum::Image& picture) { save_.SaveCopyDialog(picture.ShareReadOnly()); }
  // Another picture than the shot on the clipboard, by the same copy (the editor's Ctrl+C, a pin's
  // Copy, a recent shot read back); a refused copy is told of.
  void CopyPicture(const tessellum::Image& picture);
  // A series starts: its first shot is written whatever the last series wrote.
  void ForgetSeriesFrame() {
    unchanged_.Forget();
    seriesPictureDue_ = true;
  }
  // A shot that failed on its way: the beep, the priority, the end of a one-shot run.
  void Fail();

  // The manual save of the preview page.
  void SaveFileDialog();

  // Whether the writer would take a shot now without waiting.
  bool RoomForShot() override { return writer_.HasRoom(); }
  // Runs what follows each write that has ended, in the order the shots were taken.
  void DeliverResults();
  // No shot with the writer and no result undelivered.
  bool WritesDone() { return writer_.Idle(); }
  // The end of the program: the shots held are written, for at most `limit`.
  void FinishWrites(std::chrono::milliseconds limit) { writer_.Finish(limit); }
  // ShotRoute, and LifecycleShot as the window closes.
  void EndSave() override { save_.EndSave(); }

 private:
  // Draws the inscription onto the shot when it is enabled.
  void IncludeInscription();
  // What a full-screen shot covers now, by the setting, the monitors and the pointer.
  Rect FullScreen() const;
  // The steps of a failed shot; `single` for one that had a target file.
  void FailShot(bool single);
  // The plan of a shot of `kind` in the run as it is now.
  ShotPlan Plan(CaptureKind kind) const;
  // The shot in hand goes where its plan sends it, in one pass.
  void CarryOut(const ShotPlan& plan);

  // Starts the copy to the clipboard; `clipboardOnly`: the clipboard is the shot's one destination.
  void CopyToClipboard(bool clipboardOnly);
  // The preview page shows the shot.
  void ShowPreview();
  // The user is told of a clipboard-only shot's copy given up, and the shot waits on the preview
  // page (a run for one shot stays for it, as one of work mode 0 does).
  void ShowRefusedShot();

  // ShotRoute.
  // Until the program has notices of its own: the warning sound, and a balloon at the tray icon
  // when there is one.
  void TellCopyRefused() override;
  void KeepRefusedShot() override;
  // The end of a copy started by CopyToClipboard; `requested`: a command line waits for its end.
  void CopyEnded(bool clipboardOnly, bool requested, bool copied, bool tell);
  void PlaySoundAfterSave() override;
  void DefaultBeep() override { MessageBeep(0); }
  void QuitAfterOneShot() override { run_.QuitAfterOneShot(); }

  Settings& settings_;
  AppFlags& flags_;
  FontChoice& fonts_;
  const ui::Window& owner_;
  MainWindowPresence& mainWindow_;
  ProgramRun& run_;
  ShootingPriority& priority_;
  RequestedShot& requested_;
  TrayPresence& tray_;
  const Strings& strings_;
  SaveNotifications& notifications_;
  GdiScreen screen_;
  WindowsClock clock_;
  tessellum::Image image_;
  Rect place_{};
  ClipboardCopy clipboard_;
  PreviewPicture preview_;
  WindowsPictureSaveDialog dialog_;
  // The writer's own view of the disk: it works on another thread than the rest.
  WindowsFileSystem writerFiles_;
  WriterThread writer_;
  SaveFlow save_;
  UnchangedFrames unchanged_;
  // The series' first shot is the picture of the series' one notice.
  bool seriesPictureDue_ = false;
  ShotEditor* editor_ = nullptr;
  // The rest of the plan of a shot in the editor, carried out when the user is done.
  std::optional<ShotPlan> heldPlan_;
};

}  // namespace tessellum
