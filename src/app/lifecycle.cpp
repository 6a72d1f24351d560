#include "app/lifecycle.h"

#include "settings/work_mode.h"

namespace tessellum {

namespace {

bool FixedPriority(const Settings& settings) {
  return settings.PriorityChange && !settings.PriorityAutoChange;
}

}  // namespace

void StartUp(const LifecycleParts& parts, Settings& settings, AppFlags& flags,
             const StartupRequests& requests) {
  flags.isAdmin = parts.host.QueryIsUserAnAdmin();

  flags.oneShot = requests.OneShot;
  parts.host.LoadSettings();

  // A run for one shot outside manual mode ends after it: it shows no tray icon.
  if (!(flags.oneShot && WorkModeOf(settings) != WorkMode::kManual)) parts.tray.ApplyTrayIconOption();

  parts.pages.ScrollPagesToTop();
  // What was just loaded is what is stored.
  flags.settingsSaved.Stored();
  parts.host.SelectMainPage(MainPage::kPreview);
  flags.keepRunning = true;
  parts.pages.TranslateProgramInterface();
  if (!settings.Coordinates) parts.window.CentreMainWindow();
  parts.hotkeys.ApplyHotkeyChoices();
  parts.hotkeys.SetHotkeysRegistered(false);
  parts.hotkeys.SetHotkeysRegistered(true);
  if (FixedPriority(settings)) parts.priority.Raise(true);
  if (requests.AnyDeferred()) parts.host.EnableStartupTimer();
}

bool HandleCloseRequest(const LifecycleParts& parts, const Settings& settings, AppFlags& flags) {
  parts.hotkeys.DropEmptyUserHotkeys();
  if (parts.host.PreviewOrOverlayVisible()) {
    parts.host.HidePreviewWindow();
    return false;
  }
  bool refuse = parts.window.Visible() || flags.keepRunning;
  if (refuse) parts.window.HideMainWindow();
  if (!flags.oneShot) parts.shot.EndSave();
  parts.window.DisablePreviewButton();
  if (!flags.keepRunning && settings.TrayIconEnabled) parts.tray.ShowTrayIcon(false);
  parts.host.SaveSettings();
  if (!settings.Coordinates) parts.window.CentreMainWindow();
  return !refuse;
}

void ShutDown(const LifecycleParts& parts, const Settings& settings) {
  parts.hotkeys.SetHotkeysRegistered(false);
  if (FixedPriority(settings)) parts.priority.Raise(false);
  parts.host.Terminate();
}

namespace {

// Quit, the end of the session and the one-shot end all close the window with the program.
void CloseForGood(const LifecycleParts& parts, const Settings& settings, AppFlags& flags) {
  if (HandleCloseRequest(parts, settings, flags)) {
    ShutDown(parts, settings);
  }
}

}  // namespace

void Quit(const LifecycleParts& parts, const Settings& settings, AppFlags& flags) {
  if (flags.ended) return;
  if (settings.ConfirmationOnClose && !parts.host.ConfirmQuit()) return;
  flags.ended = true;
  flags.keepRunning = false;
  // Quitting writes everything, whatever was changed.
  flags.settingsSaved.Changed();
  parts.window.HideMainWindow();
  parts.host.CloseViewerAndOverlay();
  CloseForGood(parts, settings, flags);
}

void EndSession(const LifecycleParts& parts, const Settings& settings, AppFlags& flags) {
  if (flags.ended) return;
  flags.ended = true;
  // The standard handling first: a close request that, while running, hides and saves changes.
  HandleCloseRequest(parts, settings, flags);
  flags.settingsSaved.Changed();
  parts.window.HideMainWindow();
  parts.host.CloseViewerAndOverlay();
  flags.keepRunning = false;
  CloseForGood(parts, settings, flags);
}

void QuitAfterOneShot(const LifecycleParts& parts, const Settings& settings, AppFlags& flags) {
  // A shot's route and its save may both end the run: the first one does.
  if (flags.ended) return;
  flags.ended = true;
  parts.window.HideMainWindow();
  parts.host.CloseViewerAndOverlay();
  // Only the run's own values are written (WriteOneShotValues), never the whole record.
  flags.settingsSaved.Stored();
  flags.keepRunning = false;
  CloseForGood(parts, settings, flags);
  parts.host.WriteOneShotValues();
}

}  // namespace tessellum
