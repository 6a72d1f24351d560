#include "app/lifecycle.h"

#include "settings/work_mode.h"

namespace tessellum {

namespace {

bool FixedPriority(const Settings& settings) {
  return settings.PriorityChange && !settings.PriorityAutoChange;
}

}  // namespace

void StartUp(LifecycleHost& host, Settings& settings, AppFlags& flags,
             const StartupRequests& requests) {
  flags.isAdmin = host.QueryIsUserAnAdmin();

  flags.oneShot = requests.OneShot;
  host.LoadSettings();

  // A run for one shot outside manual mode ends after it: it shows no tray icon.
  if (!(flags.oneShot && WorkModeOf(settings) != WorkMode::kManual)) host.ApplyTrayIconOption();

  host.ScrollPagesToTop();
  // What was just loaded is what is stored.
  flags.settingsSaved.Stored();
  host.SelectMainPage(MainPage::kPreview);
  flags.keepRunning = true;
  host.TranslateProgramInterface();
  if (!settings.Coordinates) host.CentreMainWindow();
  host.ApplyHotkeyChoices();
  host.SetHotkeysRegistered(false);
  host.SetHotkeysRegistered(true);
  if (FixedPriority(settings)) host.SetPriorityRaised(true);
  if (requests.AnyDeferred()) host.EnableStartupTimer();
}

bool HandleCloseRequest(LifecycleHost& host, const Settings& settings, AppFlags& flags) {
  host.DropEmptyUserHotkeys();
  if (host.PreviewOrOverlayVisible()) {
    host.HidePreviewWindow();
    return false;
  }
  bool refuse = host.MainWindowVisible() || flags.keepRunning;
  if (refuse) host.HideMainWindow();
  if (!flags.oneShot) host.EndSave();
  host.DisablePreviewButton();
  if (!flags.keepRunning && settings.TrayIconEnabled) host.ShowTrayIcon(false);
  host.SaveSettings();
  if (!settings.Coordinates) host.CentreMainWindow();
  return !refuse;
}

void ShutDown(LifecycleHost& host, const Settings& settings) {
  host.SetHotkeysRegistered(false);
  if (FixedPriority(settings)) host.SetPriorityRaised(false);
  host.Terminate();
}

namespace {

// Quit, the end of the session and the one-shot end all close the window with the program.
void CloseForGood(LifecycleHost& host, const Settings& settings, AppFlags& flags) {
  if (HandleCloseRequest(host, settings, flags)) {
    ShutDown(host, settings);
  }
}

}  // namespace

void Quit(LifecycleHost& host, const Settings& settings, AppFlags& flags) {
  if (flags.ended) return;
  if (settings.ConfirmationOnClose && !host.ConfirmQuit()) return;
  flags.ended = true;
  flags.keepRunning = false;
  // Quitting writes everything, whatever was changed.
  flags.settingsSaved.Changed();
  host.HideMainWindow();
  host.CloseViewerAndOverlay();
  CloseForGood(host, settings, flags);
}

void EndSession(LifecycleHost& host, const Settings& settings, AppFlags& flags) {
  if (flags.ended) return;
  flags.ended = true;
  // The standard handling first: a close request that, while running, hides and saves changes.
  HandleCloseRequest(host, settings, flags);
  flags.settingsSaved.Changed();
  host.HideMainWindow();
  host.CloseViewerAndOverlay();
  flags.keepRunning = false;
  CloseForGood(host, settings, flags);
}

void QuitAfterOneShot(LifecycleHost& host, const Settings& settings, AppFlags& flags) {
  // A shot's route and its save may both end the run: the first one does.
  if (flags.ended) return;
  flags.ended = true;
  host.HideMainWindow();
  host.CloseViewerAndOverlay();
  // Only the run's own values are written (WriteOneShotValues), never the whole record.
  flags.settingsSaved.Stored();
  flags.keepRunning = false;
  CloseForGood(host, settings, flags);
  host.WriteOneShotValues();
}

}  // namespace tessellum
