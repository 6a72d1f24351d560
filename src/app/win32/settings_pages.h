// The settings pages' owner: the main window's frame, built when first needed or while the program
// idles, the page model that joins the controls to the record, the pages' own controls, the tabs,
// the wheel, the DPI, and the folder, import and export buttons. The pages' controls notify it
// directly; what the pages show is derived from the record and refreshed after each message.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/page_state.h"
#include "app/win32/main_frame.h"
#include "app/win32/page_model.h"
#include "inscription/win32/watermark_page.h"
#include "lang/strings.h"
#include "notify/win32/events_page_controls.h"
#include "settings/font_choice.h"
#include "settings/schema.h"
#include "settings/settings.h"
#include "settings/settings_ports.h"
#include "settings/win32/ini_profile_file.h"
#include "ui/window.h"

namespace tessellum {

// What the pages ask of the program.
class SettingsPagesHost {
 public:
  virtual ~SettingsPagesHost() = default;
  // The user's edit of a bound control wrote this field: the program follows it.
  virtual void OnFieldEdited(const SettingField& field) = 0;
  // What the pages' state depends on besides the record.
  virtual RuntimeFacts PageFacts() = 0;
  // The furniture is made: the preview's picture box is there, the window has its size.
  virtual void OnFurnitureBuilt() = 0;
  // Every part is made while the program idled.
  virtual void OnEveryPartBuilt() = 0;
  // For the import and the export.
  virtual SettingsPorts SettingsPortsBundle() = 0;
  virtual bool OneShot() = 0;
  // The program is closing for good: its window is no longer to be touched.
  virtual bool Ended() = 0;
};

class SettingsPages : public SettingsPagesView, private ui::DialogOwner {
 public:
  SettingsPages(const ui::Window& window, Settings& settings, const Strings& strings, FontChoice& fonts,
                const KeyNames& keyNames, SettingsPagesHost& host);

  // The window's contents are built from now on while the program idles, a part at a time.
  void BuildWhenIdle();
  // WM_TIMER of the window: the pages' own timer builds the next part.
  void OnTimer(UINT_PTR id);
  // Whatever the window shows and is not built yet: the furniture, and the active tab's page while
  // the settings are shown.
  void BuildShownParts();

  // Shows page 0 (preview), 1 (settings) or 2 (About), building what it shows.
  void SelectMainPage(MainPage page);
  bool SettingsPageShown() const { return settingsPageShown_; }
  // A settings tab brought into view from its top (0 to 5), built if it is to be seen.
  void ShowTab(int tab);
  int ActiveTab() const { return frame_.ActiveTab(); }

  // SettingsPagesView: what the settings flows ask of the pages beyond the values.
  // The first tab becomes the active one, as after a save.
  void ShowFirstSettingsTab() override;
  void ScrollPagesToTop() override;
  void TranslateProgramInterface() override;
  // The installed fonts changed: a Watermark page in place lists them again.
  void ShowFontList(const std::vector<std::string>& sortedFonts) override;

  // After each message: the controls of the fields that changed since they were last shown show
  // the record, and what the pages show beyond the values follows from it and the program's facts.
  void AfterMessage();
  // The texts of the current language, then every field again (the lists' items are texts).
  void Translate();

  // The tabs' notifications; false when the notification was not theirs.
  bool OnNotify(const NMHDR& header);
  void OnDpiChanged(int dpi, const RECT& suggested);
  // The pages' dialog keys and the wheel over them; true when the message was taken.
  bool PreTranslate(MSG& message);

  // The keyboard focus leaves the pages for the tabs when it is on one of `ids`, or in any case.
  void MoveFocusOffControls(std::initializer_list<int> ids);
  void MoveFocusToTabs() { SetFocus(frame_.TabControl()); }
  // A hotkey editor has the focus: a combination pressed is being chosen, not used.
  bool HotkeyEditorHasFocus() const;

  PageModel& Model() { return model_; }
  const PageModel& Model() const { return model_; }
  HWND AboutLink() const { return frame_.AboutLink(); }
  void EnablePreviewButton(bool enabled) { frame_.EnablePreviewButton(enabled); }
  bool PreviewButtonEnabled() const { return frame_.PreviewButtonEnabled(); }
  HWND PreviewControl() const { return frame_.PreviewControl(); }

 private:
  static constexpr UINT_PTR kBuildTimer = 4;
  // After start-up, a run that stays builds its window's contents a part at a time while idle.
  static constexpr UINT kIdleBuildDelayMs = 500;
  static constexpr UINT kBuildPartDelayMs = 1;

  // A control of a page notified its page: a user's edit of a bound control writes its field, and
  // the pages' own buttons do what they are for.
  void OnDialogCommand(int id, int code) override;
  bool BuildFurniture();
  bool BuildPage(int tab);
  // A page just built shows the record in the current language.
  void OnPageBuilt(int tab);
  // The active settings tab came into view, by a click on its tab or with the settings page.
  void OnTabShown();
  // The record on the controls: the fields that changed since they were shown, or all of them.
  void ShowRecord(bool everything);
  // Enabled states and labels as the record and the program's facts make them, on every page made;
  // unless `again`, only when they differ from what the pages show.
  void ShowPageState(bool again);
  // A wheel turned over a page's control that has no keyboard focus scrolls the page instead of
  // changing the control (a list, a spin field, the slider) that the pointer happens to rest on.
  bool WheelScrollsPage(const MSG& message);
  // Sizes the window around the frame's layout, keeping its place.
  void FitToFrame();
  // The folder chosen is the user's edit of the folder's field.
  void BrowseForDirectory(SettingKey folder);
  void ExportSettings();
  void ImportSettings();

  const ui::Window& window_;
  Settings& settings_;
  const Strings& strings_;
  FontChoice& fonts_;
  SettingsPagesHost& host_;
  MainFrame frame_;
  PageModel model_;
  WatermarkPage watermarkPage_;
  EventsPageControls eventsPage_;
  IniProfileFiles iniFiles_;
  bool settingsPageShown_ = false;
  // What the pages show beyond the values, and the record the Watermark preview was composed from.
  std::optional<PageState> shownState_;
  std::optional<Settings> composedFrom_;
};

}  // namespace tessellum
