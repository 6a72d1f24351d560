#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lifecycle.h"

namespace tessellum {
namespace {

// Records each step in order; the save records whether it would write (the flag at that moment).
class RecordingLifecycle : public LifecycleHost,
                           public ShootingPriority,
                           public SettingsPagesView,
                           public LifecycleHotkeys,
                           public LifecycleTray,
                           public LifecycleWindow,
                           public LifecycleShot {
 public:
  explicit RecordingLifecycle(AppFlags& flags) : flags_(flags) {}
  // One record of every step, whichever part takes it.
  operator LifecycleParts() { return {*this, *this, *this, *this, *this, *this, *this}; }

  std::vector<std::string> calls;
  bool admin = false;
  bool windowVisible = false;
  bool previewVisible = false;
  bool confirm = true;

  bool QueryIsUserAnAdmin() override { return admin; }
  void ApplyTrayIconOption() override { Add("ApplyTrayIconOption"); }
  void LoadSettings() override { Add("LoadSettings"); }
  void ScrollPagesToTop() override { Add("ScrollPagesToTop"); }
  void SelectMainPage(MainPage page) override {
    Add("SelectMainPage(" + std::to_string(static_cast<int>(page)) + ")");
  }
  void TranslateProgramInterface() override { Add("Translate"); }
  void ShowFirstSettingsTab() override { Add("ShowFirstSettingsTab"); }
  void ShowFontList(const std::vector<std::string>&) override { Add("ShowFontList"); }
  void CentreMainWindow() override { Add("Centre"); }
  void ApplyHotkeyChoices() override { Add("ApplyHotkeyChoices"); }
  void SetHotkeysRegistered(bool reg) override {
    Add(reg ? "SetHotkeysRegistered(true)" : "SetHotkeysRegistered(false)");
  }
  void Raise(bool raise) override { Add(raise ? "Raise" : "Restore"); }
  void EnableStartupTimer() override { Add("EnableStartupTimer"); }
  void DropEmptyUserHotkeys() override { Add("DropEmptyUserHotkeys"); }
  bool PreviewOrOverlayVisible() override { return previewVisible; }
  void HidePreviewWindow() override { Add("HidePreviewWindow"); }
  bool Visible() override { return windowVisible; }
  void BringToForeground() override { Add("BringToForeground"); }
  bool SettingsPageShown() override { return false; }
  void Close() override { Add("Close"); }
  void HideMainWindow() override {
    windowVisible = false;
    Add("HideMainWindow");
  }
  void CloseViewerAndOverlay() override { Add("CloseViewerAndOverlay"); }
  void EndSave() override { Add("EndSave"); }
  void DisablePreviewButton() override { Add("DisablePreviewButton"); }
  void ShowTrayIcon(bool show) override { Add(show ? "ShowTrayIcon(true)" : "ShowTrayIcon(false)"); }
  void SaveSettings() override {
    Add(flags_.settingsSaved.Saved() ? "SaveSettings(nothing to write)" : "SaveSettings(writes)");
    flags_.settingsSaved.Stored();
  }
  bool ConfirmQuit() override {
    Add("ConfirmQuit");
    return confirm;
  }
  void WriteOneShotValues() override { Add("WriteOneShotValues"); }
  void Terminate() override { Add("Terminate"); }

 private:
  void Add(const std::string& call) { calls.push_back(call); }
  AppFlags& flags_;
};

using Calls = std::vector<std::string>;

TEST(StartUp, RunsTheStartUpInItsOrder) {
  AppFlags flags;
  RecordingLifecycle host(flags);
  Settings settings;
  StartUp(host, settings, flags, {});
  EXPECT_EQ(host.calls,
            (Calls{"LoadSettings", "ApplyTrayIconOption",
                   "ScrollPagesToTop", "SelectMainPage(0)",
                   "Translate", "Centre", "ApplyHotkeyChoices",
                   "SetHotkeysRegistered(false)", "SetHotkeysRegistered(true)"}));
  EXPECT_FALSE(flags.isAdmin);
  EXPECT_TRUE(flags.settingsSaved.Saved());
  EXPECT_TRUE(flags.keepRunning);
  EXPECT_FALSE(flags.oneShot);
}

TEST(StartUp, AOneShotRunOutsideManualModeShowsNoTrayIconAndRunsItsRequests) {
  AppFlags flags;
  RecordingLifecycle host(flags);
  host.admin = true;
  Settings settings;
  settings.WorkMode = 1;
  settings.Coordinates = true;
  settings.PriorityChange = true;
  settings.PriorityAutoChange = false;
  StartupRequests requests;
  requests.FullShotRequested = requests.OneShot = true;
  StartUp(host, settings, flags, requests);
  EXPECT_EQ(host.calls,
            (Calls{"LoadSettings", "ScrollPagesToTop",
                   "SelectMainPage(0)", "Translate",
                   "ApplyHotkeyChoices", "SetHotkeysRegistered(false)", "SetHotkeysRegistered(true)", "Raise",
                   "EnableStartupTimer"}));
  EXPECT_TRUE(flags.oneShot);

  // In manual mode the one-shot run keeps its tray icon: the shot waits in the preview.
  AppFlags manualFlags;
  RecordingLifecycle manual(manualFlags);
  settings.WorkMode = 0;
  StartUp(manual, settings, manualFlags, requests);
  EXPECT_EQ(manual.calls[1], "ApplyTrayIconOption");
}

TEST(CloseRequest, HidesTheWindowSavesChangesAndKeepsRunning) {
  AppFlags flags;
  flags.keepRunning = true;
  RecordingLifecycle host(flags);
  host.windowVisible = true;
  Settings settings;
  EXPECT_FALSE(HandleCloseRequest(host, settings, flags));
  EXPECT_EQ(host.calls, (Calls{"DropEmptyUserHotkeys", "HideMainWindow", "EndSave", "DisablePreviewButton",
                               "SaveSettings(writes)", "Centre"}));
  // A second close finds nothing left to write.
  host.calls.clear();
  EXPECT_FALSE(HandleCloseRequest(host, settings, flags));
  EXPECT_EQ(host.calls[4], "SaveSettings(nothing to write)");
}

TEST(CloseRequest, WithThePreviewShownOnlyThePreviewCloses) {
  AppFlags flags;
  flags.keepRunning = true;
  RecordingLifecycle host(flags);
  host.previewVisible = true;
  Settings settings;
  EXPECT_FALSE(HandleCloseRequest(host, settings, flags));
  EXPECT_EQ(host.calls, (Calls{"DropEmptyUserHotkeys", "HidePreviewWindow"}));
}

TEST(Quit, NoLeavesEverythingAsItWas) {
  AppFlags flags;
  flags.keepRunning = true;
  flags.settingsSaved.Stored();
  RecordingLifecycle host(flags);
  host.confirm = false;
  Settings settings;
  Quit(host, settings, flags);
  EXPECT_EQ(host.calls, (Calls{"ConfirmQuit"}));
  EXPECT_TRUE(flags.keepRunning);
}

TEST(Quit, YesRemovesTheIconWritesEverythingAndEnds) {
  AppFlags flags;
  flags.keepRunning = true;
  flags.settingsSaved.Stored();
  RecordingLifecycle host(flags);
  Settings settings;
  settings.PriorityChange = true;
  settings.PriorityAutoChange = false;
  Quit(host, settings, flags);
  EXPECT_EQ(host.calls,
            (Calls{"ConfirmQuit", "HideMainWindow", "CloseViewerAndOverlay", "DropEmptyUserHotkeys",
                   "EndSave", "DisablePreviewButton", "ShowTrayIcon(false)", "SaveSettings(writes)",
                   "Centre", "SetHotkeysRegistered(false)", "Restore", "Terminate"}));
  EXPECT_FALSE(flags.keepRunning);

  // Without the confirmation option there is no question.
  AppFlags other;
  other.keepRunning = true;
  RecordingLifecycle direct(other);
  settings.ConfirmationOnClose = false;
  Quit(direct, settings, other);
  EXPECT_EQ(direct.calls.front(), "HideMainWindow");
}

TEST(EndSession, WritesEverythingEvenWhenNothingChanged) {
  AppFlags flags;
  flags.keepRunning = true;
  flags.settingsSaved.Stored();
  RecordingLifecycle host(flags);
  Settings settings;
  EndSession(host, settings, flags);
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveSettings(writes)"), 1);
  EXPECT_EQ(host.calls.back(), "Terminate");
}

TEST(QuitAfterOneShot, WritesOnlyTheOneShotValues) {
  AppFlags flags;
  flags.keepRunning = true;
  flags.oneShot = true;
  RecordingLifecycle host(flags);
  Settings settings;
  settings.TrayIconEnabled = true;
  QuitAfterOneShot(host, settings, flags);
  const Calls once = {"HideMainWindow", "CloseViewerAndOverlay", "DropEmptyUserHotkeys", "DisablePreviewButton",
                      "ShowTrayIcon(false)", "SaveSettings(nothing to write)", "Centre", "SetHotkeysRegistered(false)",
                      "Terminate", "WriteOneShotValues"};
  EXPECT_EQ(host.calls, once);
  // The clipboard mode's route ends the run after its save has ended it: nothing runs again.
  QuitAfterOneShot(host, settings, flags);
  Quit(host, settings, flags);
  EndSession(host, settings, flags);
  EXPECT_EQ(host.calls, once);
}

}  // namespace
}  // namespace tessellum
