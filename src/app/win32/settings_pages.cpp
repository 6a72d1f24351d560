#include "app/win32/settings_pages.h"

#include <commctrl.h>

#include "app/page_bindings.h"
#include "hotkeys/win32/printscreen_notice.h"
#include "hotkeys/win32/system_printscreen.h"
#include "lang/win32/resource_strings.h"
#include "output/field_filters.h"
#include "output/win32/folder_browser.h"
#include "page_ids.h"
#include "settings/exchange.h"
#include "settings/win32/exchange_dialogs.h"
#include "ui/dpi.h"
#include "ui/text.h"
#include "ui/typed_char_filter.h"

namespace tessellum {

namespace {

constexpr int kHotkeysTab = static_cast<int>(Page::Hotkeys);
constexpr int kWatermarkTab = static_cast<int>(Page::Watermark);

}  // namespace

SettingsPages::SettingsPages(const ui::Window& window, Settings& settings, const Strings& strings,
                             FontChoice& fonts, const KeyNames& keyNames, SettingsPagesHost& host)
    : window_(window), settings_(settings), strings_(strings), fonts_(fonts), host_(host),
      model_(settings, keyNames) {}

void SettingsPages::BuildWhenIdle() { SetTimer(window_.Handle(), kBuildTimer, kIdleBuildDelayMs, nullptr); }

void SettingsPages::OnTimer(UINT_PTR id) {
  if (id != kBuildTimer) return;
  KillTimer(window_.Handle(), kBuildTimer);
  // Tabs the user chose meanwhile may have built every page already.
  const int missing = frame_.FirstMissingPage();
  const bool built = frame_.Created() ? missing >= 0 && BuildPage(missing) : BuildFurniture();
  // A part at a time, so that a hotkey pressed meanwhile waits for one part at most.
  if (built && frame_.FirstMissingPage() >= 0) {
    SetTimer(window_.Handle(), kBuildTimer, kBuildPartDelayMs, nullptr);
  } else {
    host_.OnEveryPartBuilt();
  }
}

void SettingsPages::BuildShownParts() {
  if (BuildFurniture() && frame_.ShownPage() == MainPage::kSettings) BuildPage(frame_.ActiveTab());
}

bool SettingsPages::BuildFurniture() {
  if (frame_.Created()) return true;
  if (!frame_.BuildFurniture(window_.Handle(), strings_)) return false;
  frame_.Translate(strings_);
  FitToFrame();
  host_.OnFurnitureBuilt();
  return true;
}

bool SettingsPages::BuildPage(int tab) {
  if (!BuildFurniture()) return false;
  if (frame_.HasPage(tab)) return true;
  if (!frame_.BuildPage(tab, *this)) return false;
  OnPageBuilt(tab);
  return true;
}

void SettingsPages::OnPageBuilt(int tab) {
  const Page page = kAllPages[static_cast<size_t>(tab)];
  const PageSet added = frame_.PageOfTab(tab);
  if (page == Page::Watermark) {
    // The Watermark page lists the installed fonts with the record's font chosen by the rule.
    fonts_.CheckRecordFont(settings_);
    SetUpPageControls(added, fonts_.SortedFonts());
  } else {
    SetUpPageControls(added, {});
  }
  for (int field : {IDC_AUTOSAVE_FOLDER, IDC_SERIES_FOLDER}) {
    if (HWND control = added.Control(field)) ui::FilterTypedCharacters(control, DirectoryFieldRefuses);
  }
  for (int field : {IDC_AUTOSAVE_NAME_TEXT, IDC_SERIES_NAME_TEXT}) {
    if (HWND control = added.Control(field)) ui::FilterTypedCharacters(control, NameFieldRefuses);
  }
  // The pages compose and play from the record, which every edit of their controls has reached.
  auto liveSettings = [this] { return settings_; };
  if (page == Page::Watermark) {
    watermarkPage_.Attach(*added.PageOf(IDC_WATERMARK_PREVIEW), liveSettings,
                          [] { return GetWindowsLanguage(LOCALE_STIME); });
  }
  if (page == Page::Events) {
    eventsPage_.Attach(frame_.PageWindow(Page::Events), window_.Handle(), strings_, liveSettings,
                       [this] { return host_.OneShot(); });
  }
  // The lists whose items are texts get them from the translation, before the record's choices.
  frame_.TranslatePage(strings_, page);
  model_.AttachPage(frame_.Pages(), added);
  // What the page shows beyond the values follows from the record, as on the pages made before.
  ShowPageState(true);
  if (frame_.ShownPage() == MainPage::kSettings && frame_.ActiveTab() == tab) OnTabShown();
}

void SettingsPages::SelectMainPage(MainPage page) {
  frame_.SelectMainPage(page, strings_);
  settingsPageShown_ = page == MainPage::kSettings;
  if (page != MainPage::kSettings) return;
  // A page shown for the first time is built now, and shown as it is built.
  if (frame_.HasPage(frame_.ActiveTab())) {
    OnTabShown();
  } else if (IsWindowVisible(window_.Handle())) {
    BuildShownParts();
  }
}

void SettingsPages::ShowTab(int tab) {
  frame_.ShowTab(tab);
  // The furniture keeps the tab asked for until it is made.
  if (!frame_.Created()) return;
  if (frame_.HasPage(tab)) {
    OnTabShown();
  } else if (IsWindowVisible(window_.Handle()) && frame_.ShownPage() == MainPage::kSettings) {
    BuildPage(tab);
  }
}

void SettingsPages::ShowFirstSettingsTab() {
  frame_.ShowTab(0);
  if (IsWindowVisible(window_.Handle())) BuildShownParts();
}

void SettingsPages::OnTabShown() {
  // Each page starts at its top whenever it is shown; Watermark composes its preview.
  const int tab = frame_.ActiveTab();
  if (!frame_.HasPage(tab)) return;
  frame_.TabBox(tab).ScrollTo(0);
  if (tab == kWatermarkTab) {
    watermarkPage_.RefreshInscription();
    composedFrom_ = settings_;
  }
  // The system's switch may have moved since the page was last shown.
  if (tab == kHotkeysTab) {
    ui::ScrollBox& box = frame_.TabBox(tab);
    if (ShowPrintScreenNotice(box.Page(), SystemTakesPrintScreen())) box.SetPage(box.Page());
  }
}

void SettingsPages::ScrollPagesToTop() {
  for (int tab = 0; tab < static_cast<int>(kAllPages.size()); ++tab) {
    if (frame_.HasPage(tab)) frame_.TabBox(tab).ScrollTo(0);
  }
}

void SettingsPages::AfterMessage() {
  // Putting the record into the controls makes some of them notify, and so call here again.
  if (!frame_.Created() || model_.Refreshing()) return;
  ShowRecord(false);
}

void SettingsPages::ShowRecord(bool everything) {
  model_.Refresh(everything);
  ShowPageState(everything);
  // The Watermark page composes its preview only while it is in view, not at every shot of a
  // series; it composes it again whenever it comes into view.
  const bool watermarkInView = frame_.HasPage(kWatermarkTab) && IsWindowVisible(window_.Handle()) &&
                               frame_.ShownPage() == MainPage::kSettings && frame_.ActiveTab() == kWatermarkTab;
  if (watermarkInView && composedFrom_ != settings_) {
    watermarkPage_.RefreshInscription();
    composedFrom_ = settings_;
  }
}

void SettingsPages::TranslateProgramInterface() {
  if (host_.Ended() || !window_.Handle()) return;
  Translate();
}

void SettingsPages::Translate() {
  frame_.Translate(strings_);
  // The lists whose items are texts get them here, and the labels their texts: at start-up the
  // record's choices in them are shown only now.
  if (frame_.Created()) ShowRecord(true);
}

void SettingsPages::ShowFontList(const std::vector<std::string>& sortedFonts) {
  // A page built later lists the installed fonts as it is made; a page in place is refilled and
  // shows its choice again.
  if (!frame_.HasPage(kWatermarkTab)) return;
  watermarkPage_.ShowFontList(sortedFonts);
  model_.ShowAgain(Setting(SettingKey::FontName));
}

void SettingsPages::ShowPageState(bool again) {
  if (!frame_.Created()) return;
  PageState state = DerivePageState(settings_, host_.PageFacts());
  if (!again && state == shownState_) return;
  tessellum::ShowPageState(state, frame_.Pages(), strings_);
  shownState_ = std::move(state);
}

void SettingsPages::OnDialogCommand(int id, int code) {
  // Putting the record into the controls makes some of them notify: that is no user's change.
  if (model_.Refreshing()) return;
  // The edit reaches the record first: the pages' own handlers compose and play from it.
  if (const SettingField* edited = model_.OnControlNotified(id, code)) host_.OnFieldEdited(*edited);
  const bool watermarkControl = watermarkPage_.OnCommand(id, code);
  // The Watermark page composes its preview itself after an edit of its own.
  if (watermarkControl) composedFrom_ = settings_;
  if (!watermarkControl && !eventsPage_.OnCommand(id, code) && code == BN_CLICKED) {
    switch (id) {
      case IDC_AUTOSAVE_BROWSE:
        BrowseForDirectory(SettingKey::DirAutosave);
        break;
      case IDC_SERIES_BROWSE:
        BrowseForDirectory(SettingKey::DirSaveSerial);
        break;
      case IDC_EXPORT_SETTINGS:
        ExportSettings();
        break;
      case IDC_IMPORT_SETTINGS:
        ImportSettings();
        break;
      default:
        break;
    }
  }
  // The pages' messages do not pass the main window: what follows from them is shown here.
  AfterMessage();
}

bool SettingsPages::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != frame_.TabControl() || header.code != TCN_SELCHANGE) return false;
  ShowTab(frame_.ActiveTab());
  return true;
}

void SettingsPages::OnDpiChanged(int dpi, const RECT& suggested) {
  if (!frame_.Created()) return;
  // Moved to a monitor of another DPI: the system suggests where the window goes.
  SetWindowPos(window_.Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  frame_.ChangeDpi(dpi);
  FitToFrame();
}

bool SettingsPages::PreTranslate(MSG& message) {
  if (message.message == WM_MOUSEWHEEL && WheelScrollsPage(message)) return true;
  const int tab = frame_.ActiveTab();
  HWND page = frame_.ShownPage() == MainPage::kSettings && frame_.HasPage(tab) ? frame_.TabBox(tab).Page() : nullptr;
  return page && IsDialogMessageW(page, &message);
}

bool SettingsPages::WheelScrollsPage(const MSG& message) {
  if (frame_.ShownPage() != MainPage::kSettings || !frame_.HasPage(frame_.ActiveTab())) return false;
  HWND box = frame_.TabBox(frame_.ActiveTab()).Handle();
  if (message.hwnd == box || !IsChild(box, message.hwnd)) return false;
  // The control with the keyboard focus keeps its own wheel, as in the system's settings pages.
  HWND focus = GetFocus();
  if (focus && (focus == message.hwnd || IsChild(message.hwnd, focus))) return false;
  SendMessageW(box, WM_MOUSEWHEEL, message.wParam, message.lParam);
  return true;
}

void SettingsPages::MoveFocusOffControls(std::initializer_list<int> ids) {
  HWND focus = GetFocus();
  if (!focus || !frame_.Created()) return;
  for (int id : ids) {
    if (focus == frame_.Pages().Control(id)) {
      SetFocus(frame_.TabControl());
      return;
    }
  }
}

bool SettingsPages::HotkeyEditorHasFocus() const {
  if (!frame_.Created() || frame_.ActiveTab() != kHotkeysTab) return false;
  HWND focus = GetFocus();
  for (int editor : HotkeyEditors()) {
    if (focus && focus == frame_.Pages().Control(editor)) return true;
  }
  return false;
}

void SettingsPages::FitToFrame() {
  RECT frame{0, 0, frame_.ClientSize().cx, frame_.ClientSize().cy};
  ui::AdjustFrameForDpi(&frame, kMainWindowStyle, 0, ui::DpiOf(window_.Handle()));
  SetWindowPos(window_.Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SettingsPages::BrowseForDirectory(SettingKey folder) {
  const std::string chosen = SelectDir(window_.Handle(), strings_);
  if (chosen.empty()) return;
  const SettingField& field = Setting(folder);
  const Settings before = settings_;
  ApplyStoredText(settings_, field, chosen);
  if (!SameValue(before, settings_, field)) host_.OnFieldEdited(field);
}

void SettingsPages::ExportSettings() {
  SettingsPorts ports = host_.SettingsPortsBundle();
  WindowsExchangeDialogs dialogs(window_.Handle(), strings_);
  tessellum::ExportSettings(settings_, ports, dialogs, iniFiles_);
}

void SettingsPages::ImportSettings() {
  SettingsPorts ports = host_.SettingsPortsBundle();
  WindowsExchangeDialogs dialogs(window_.Handle(), strings_);
  tessellum::ImportSettings(settings_, ports, dialogs, iniFiles_);
}

}  // namespace tessellum
