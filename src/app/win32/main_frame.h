// The main window's furniture: the header bar, the column of image buttons, the bottom bar with the
// About link and the preview buttons, and the three pages (preview, settings with six tabs, About).
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "app/win32/about_page.h"
#include "app/win32/page_values.h"
#include "ui/settings_page.h"
#include "lang/main_page.h"
#include "lang/strings.h"
#include "lang/translation.h"
#include "ui/image_button.h"
#include "ui/scroll_box.h"
#include "ui/tooltips.h"

namespace tessellum {

inline constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

class MainFrame {
 public:
  MainFrame() = default;
  MainFrame(const MainFrame&) = delete;
  MainFrame& operator=(const MainFrame&) = delete;
  ~MainFrame();

  // The frame is built in parts, each when the window first needs it or while the program is
  // idle: the furniture with the About page (at the window's DPI), already laid out for every page,
  // then each settings page when its tab is first shown. Until then it keeps the page, tab and
  // preview button that are asked for, and shows them once built. The window is sized to
  // ClientSize() once the furniture is made; a page built later does not change it.
  bool BuildFurniture(HWND window, const Strings& strings);
  bool Created() const { return created_; }
  // Builds the settings page of a tab (0 to 5) into its scrolling box, its controls' commands going
  // to `owner`; false when it could not be made. The furniture must be there.
  bool BuildPage(int tab, ui::DialogOwner& owner);
  bool HasPage(int tab) const { return pages_[static_cast<size_t>(tab)] != nullptr; }
  // The first tab whose page is not built yet, or -1 when every page is.
  int FirstMissingPage() const;
  // Lays everything out again at a new DPI: fonts, controls, pages and pictures.
  void ChangeDpi(int dpi);
  // The client size the layout needs at the current DPI.
  SIZE ClientSize() const { return clientSize_; }
  int Dpi() const { return dpi_; }

  // Shows page 0 (preview), 1 (settings) or 2 (About) with its header text.
  void SelectMainPage(MainPage page, const Strings& strings);
  MainPage ShownPage() const { return shownPage_; }

  // The active settings tab, 0 to 5 in tab order, and the box that scrolls it (once complete).
  int ActiveTab() const;
  void ShowTab(int tab);
  ui::ScrollBox& TabBox(int tab) { return *boxes_[static_cast<size_t>(tab)]; }
  // The six settings pages, for moving the settings to and from their controls; those not built
  // yet are missing.
  PageSet Pages() const;
  // Only the page of one tab.
  PageSet PageOfTab(int tab) const;
  // The dialog of a settings page, or of the About page.
  HWND PageWindow(Page page) const;
  HWND TabControl() const { return tabs_; }

  // Puts the texts of the current language on the header, the tabs, the link, the buttons, the
  // image buttons' tips and the pages built so far.
  void Translate(const Strings& strings, std::wstring* settingsFileFilter = nullptr);
  // The same for one page just built.
  void TranslatePage(const Strings& strings, Page page);

  // The picture box of the preview page.
  HWND PreviewControl() const { return preview_; }
  HWND AboutLink() const { return aboutLink_; }

  void EnablePreviewButton(bool enabled);
  bool PreviewButtonEnabled() const { return previewEnabled_; }

 private:
  bool CreateAbout(const Strings& strings);
  // The width of a settings page: its template's, in the pixels of the frame's DPI.
  int PageWidth(int tab) const;
  void MakeFonts();
  void Layout();
  void LayoutTabs();
  // Moves, sizes and refonts the pages' controls from one DPI to another.
  void RescalePages(int from, int to);
  // The pages' dialog font at the frame's DPI, for a page made at another.
  HFONT PageFont();
  // The box of the active tab shown while the settings page is, the others hidden.
  void ShowBoxes();

  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  HFONT boldFont_ = nullptr;
  HFONT linkFont_ = nullptr;
  // The pages' dialog font once the DPI has changed; until then the dialogs own theirs.
  HFONT pageFont_ = nullptr;
  int dpi_ = 96;
  // The DPI the About page was made at: its dialog units measure the pages' templates.
  int aboutDpi_ = 96;
  SIZE clientSize_{};
  HWND header_ = nullptr;
  HWND aboutLink_ = nullptr;
  HWND viewButton_ = nullptr;
  // Opens the editor over the shot.
  HWND editButton_ = nullptr;
  // Pins the shot above every window.
  HWND pinButton_ = nullptr;
  HWND saveButton_ = nullptr;
  HWND preview_ = nullptr;
  HWND tabs_ = nullptr;
  std::array<std::unique_ptr<SettingsPage>, 6> pages_;
  std::unique_ptr<AboutPage> about_;
  std::array<ui::ImageButton, 4> buttons_;
  // What each image button does, in the language in force.
  ui::Tooltips buttonTips_;
  std::array<std::unique_ptr<ui::ScrollBox>, 6> boxes_;
  bool created_ = false;
  MainPage shownPage_ = MainPage::kPreview;
  int activeTab_ = 0;
  // No shot waits on the preview page yet.
  bool previewEnabled_ = false;
};

}  // namespace tessellum
