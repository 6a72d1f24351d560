#include "app/win32/shot_in_hand.h"

#include <utility>

#include "app/win32/message_boxes.h"
#include "app/win32/window_messages.h"
#include "capture/win32/composition.h"
#include "capture/window_frame.h"
#include "inscription/inscription.h"
#include "lang/text_ids.h"
#include "ui/text.h"
#include "inscription/win32/inscription_drawing.h"
#include "lang/win32/resource_strings.h"
#include "settings/win32/process_priority.h"
#include "settings/work_mode.h"

namespace tessellum {

ShotInHand::ShotInHand(Settings& settings, AppFlags& flags, const Strings& strings, FontChoice& fonts,
                       const ui::Window& owner, MainWindowPresence& mainWindow, ProgramRun& run,
                       ShootingPriority& priority, RequestedShot& requested, TrayPresence& tray,
                       SaveNotifications& notifications, FileSystem& files, MessageBoxes& boxes, SeriesState& series)
    : settings_(settings),
      flags_(flags),
      fonts_(fonts),
      owner_(owner),
      mainWindow_(mainWindow),
      run_(run),
      priority_(priority),
      requested_(requested),
      tray_(tray),
      strings_(strings),
      notifications_(notifications),
      dialog_(owner),
      writer_(
          [this](ShotWrite& shot) {
            FollowChosenThreadPriority();
            return WriteShot(shot, writerFiles_);
          },
          // Called on the writer's thread: the window's thread delivers the result.
          [this] { PostMessageW(owner_.Handle(), kShotWrittenMessage, 0, 0); }),
      save_(settings, image_, strings,
            SavePorts{files, clock_, boxes, dialog_, mainWindow, series, run, requested, priority, notifications,
                      notifications, writer_}) {}

void ShotInHand::DeliverResults() {
  // One at a time: what follows a result may open a message box, whose loop delivers the next.
  const bool hadShot = !image_.Empty();
  while (auto result = writer_.TakeResult()) save_.Written(*result);
  // A manual save's shot stays on the preview page until it is written.
  if (hadShot && image_.Empty()) preview_.Refresh();
}

Rect ShotInHand::FullScreen() const {
  return FullScreenRect(settings_.FullScreenArea, DesktopMonitors(), PointerPosition());
}

bool ShotInHand::CaptureDesktop(tessellum::Image& frozen, Rect& place) {
  place = BoundsOfAll(DesktopMonitors());
  return screen_.CaptureScreenRect(place, settings_.IncludeCursor, frozen);
}

ShotPlan ShotInHand::Plan(CaptureKind kind) const {
  return PlanShot(settings_, kind, {flags_.oneShot, requested_.NextShot(), requested_.HasTarget()});
}

void ShotInHand::Take(CaptureKind kind, const Rect& seriesArea) {
  const ShotPlan plan = Plan(kind);
  Rect rect{};
  if (kind == CaptureKind::kFullScreen) {
    rect = FullScreen();
    screen_.ExpectFullScreen(rect);
  }
  if (kind == CaptureKind::kArea) {
    // A tick of an area series: the remembered area, from the live screen.
    if (WorkModeOf(settings_) != WorkMode::kSeries) return;
    rect = seriesArea;
  } else {
    if (plan.raisePriority) priority_.Raise(true);
    if (kind == CaptureKind::kActiveWindow) {
      // The frame of the window in the foreground as the user sees it, and only what of it is on
      // the screen (a maximised window's borders lie past it); with none there is nothing to take.
      HWND active = GetForegroundWindow();
      rect = active ? WindowShotRect(VisibleFrame(active), WindowRectangle(active), BoundsOfAll(DesktopMonitors()))
                    : Rect{};
      if (rect.Empty()) {
        Fail();
        return;
      }
    }
  }
  if (!screen_.CaptureScreenRect(rect, settings_.IncludeCursor, image_)) {
    Fail();
    return;
  }
  place_ = rect;
  CarryOut(plan);
}

void ShotInHand::CarryOut(const ShotPlan& plan) {
  // A series shot equal to the last one written ends here: no file, sound or after-save action.
  if (unchanged_.Skip(settings_, image_)) {
    EndSave();
    return;
  }
  // The user draws on the shot as it was taken; the rest of its way follows Done.
  if (plan.editFirst && plan.destination != ShotDestination::kPreview && editor_) {
    heldPlan_ = plan;
    heldPlan_->editFirst = false;
    if (editor_->EditShot()) {
      // The screen is read: a person drawing needs no raised priority.
      if (AutomaticPriority(settings_)) priority_.Raise(false);
      return;
    }
    heldPlan_.reset();
  }
  IncludeInscription();
  const bool requested = requested_.TakeNextShot();
  const std::optional<RequestedShot::TargetFile> target = requested_.TakeTarget();
  // The preview and the clipboard end the requested shot on the way, the saving modes when its
  // file is written.
  requested_.SetRouting(requested && plan.destination != ShotDestination::kTargetFile);
  if (plan.awaitSave) save_.AwaitNextSave();
  if (plan.copyToClipboard) CopyToClipboard(false);
  // A single shot's notice shows it; a series' one notice, its first shot.
  if (plan.destination == ShotDestination::kAutosave || plan.destination == ShotDestination::kTargetFile ||
      plan.destination == ShotDestination::kClipboardOnly ||
      (plan.destination == ShotDestination::kSeries && std::exchange(seriesPictureDue_, false))) {
    notifications_.HoldPicture(image_);
  }
  switch (plan.destination) {
    case ShotDestination::kTargetFile:
      save_.SaveToFile(target->path, target->saveFormat, target->replace);
      break;
    case ShotDestination::kClipboardOnly:
      CopyToClipboard(true);
      break;
    case ShotDestination::kPreview:
      ShowPreview();
      break;
    case ShotDestination::kAutosave:
      save_.AutosaveScreenshot();
      break;
    case ShotDestination::kSeries:
      save_.AutosaveSerial();
      break;
    case ShotDestination::kNone:
      break;
  }
  requested_.SetRouting(false);
  // The picture box shows the image as its way left it: the new shot, or nothing once saved.
  preview_.Refresh();
  // Work mode 0: the shot waits on the preview page, and the editor opens over it.
  if (plan.editFirst && plan.destination == ShotDestination::kPreview && editor_) editor_->EditShot();
}

void ShotInHand::HandOnEdited(tessellum::Image picture) {
  if (!heldPlan_) return;
  const ShotPlan plan = *heldPlan_;
  heldPlan_.reset();
  image_ = std::move(picture);
  CarryOut(plan);
}

void ShotInHand::DropEdited() {
  if (!heldPlan_) return;
  heldPlan_.reset();
  // As a shot that has gone its way: the image dropped and a raised priority lowered.
  EndSave();
}

void ShotInHand::Fail() {
  const bool single = requested_.TakeTarget().has_value();
  if (requested_.NextShot()) requested_.Settle(ExitCode::kCaptureFailed);
  FailShot(single);
}

void ShotInHand::FailShot(bool single) {
  if (!single) {
    ShotFailed(settings_, flags_.oneShot, *this, priority_);
    return;
  }
  // A shot for a target file fails as a single shot of an automatic mode: it ends its run.
  Settings asSingle = settings_;
  asSingle.WorkMode = StoredWorkMode(WorkMode::kAutosave);
  ShotFailed(asSingle, flags_.oneShot, *this, priority_);
}

void ShotInHand::ShowPreview() {
  requested_.EndIfRouting(ExitCode::kDone);
  mainWindow_.ShowPreview(place_);
}

void ShotInHand::ShowRefusedShot() {
  ShowProgramMessage(owner_.Handle(), strings_.Lookup(kTextClipboardOnlyRefused), MB_ICONWARNING | MB_OK);
  if (flags_.ended || !owner_.Handle()) return;
  if (flags_.oneShot) {
    // The run stays for the shot, as one of work mode 0 does; its exit code is told already.
    flags_.oneShot = false;
    tray_.ApplyTrayIconOption();
  }
  mainWindow_.ShowPreview(place_);
}

void ShotInHand::PlaySoundAfterSave() {
  // On the route only in the clipboard mode, once the shot is on the clipboard.
  requested_.EndIfRouting(ExitCode::kDone);
  notifications_.PlaySoundAfterSave();
  notifications_.ShotCopied();
}

void ShotInHand::SaveFileDialog() {
  save_.SaveFileDialog();
  preview_.Refresh();
}

void ShotInHand::IncludeInscription() {
  if (!settings_.InscriptionEnabled) return;
  // A stored font that is not installed gives way before the first stamp uses it.
  fonts_.CheckRecordFont(settings_);
  // Composed afresh for every shot: the stamp is the moment just after the pixels were taken.
  std::string text = ComposeInscription(settings_, clock_.Now(), GetWindowsLanguage(LOCALE_STIME));
  tessellum::IncludeInscription(image_, settings_.InscriptionCoordinates, text, ComposeFont(settings_),
                                settings_.InscriptionTransporent, settings_.InscriptionBackGroundColor,
                                settings_.InsX, settings_.InsY);
}

// Announced, not copied: the pixels are shared with the clipboard until a program asks for them.
// Nothing writes them after this step, and the next capture takes fresh memory.
void ShotInHand::CopyToClipboard(bool clipboardOnly) {
  // Only a clipboard-only shot's end is the requested shot's: the others end with their route.
  const bool requested = clipboardOnly && requested_.Routing();
  clipboard_.Start(image_, [this, clipboardOnly, requested](bool copied, bool tell) {
    CopyEnded(clipboardOnly, requested, copied, tell);
  });
}

void ShotInHand::CopyPicture(const tessellum::Image& picture) {
  clipboard_.Start(picture, [this](bool copied, bool tell) {
    if (!copied && tell) TellCopyRefused();
  });
}

void ShotInHand::CopyEnded(bool clipboardOnly, bool requested, bool copied, bool tell) {
  const bool wasRouting = requested_.Routing();
  requested_.SetRouting(requested);
  ClipboardCopyEnded({clipboardOnly, copied, tell}, settings_, flags_.oneShot, *this, priority_);
  requested_.SetRouting(wasRouting);
  preview_.Refresh();
  // A copy may have kept a run for one shot from ending: the window's thread looks again.
  PostMessageW(owner_.Handle(), kShotWrittenMessage, 0, 0);
}

void ShotInHand::TellCopyRefused() {
  MessageBeep(MB_ICONWARNING);
  tray_.ShowBalloon(ui::Widen(strings_.Lookup(kTextCopyRefused)));
}

void ShotInHand::KeepRefusedShot() {
  requested_.EndIfRouting(ExitCode::kWriteFailed);
  ShowRefusedShot();
}

}  // namespace tessellum
