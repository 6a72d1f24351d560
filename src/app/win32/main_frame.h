// The main window's furniture: the header bar, the column of image buttons, the bottom bar with the
// About link and the preview buttons, and the three pages (preview, settings with six tabs, About).
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "app/win32/about_page.h"
#include "app/win32/page_values.h"
#include "app/win32/settings_page.h"
#include "lang/strings.h"
#include "lang/translation.h"
#include "ui/image_button.h"
#include "ui/scroll_box.h"

namespace tessellum {

class MainFrame {
 public:
  MainFrame() = default;
  MainFrame(const MainFrame&) = delete;
  MainFrame& operator=(const MainFrame&) = delete;
  ~MainFrame();

  // The frame is built in parts, when the window first needs it or a part at a time while the
  // program is idle: the furniture (at the window's DPI), each settings page, then About, which
  // completes it and lays it out. Until then it keeps the page, tab and preview button that are
  // asked for, and shows them once built. The window is then sized to ClientSize().
  bool Build(HWND window, const Strings& strings);
  // Builds the next missing part; false when it could not be made.
  bool BuildNextPart(HWND window, const Strings& strings);
  bool Created() const { return created_; }
  bool Complete() const { return about_ != nullptr; }
  // Lays everything out again at a new DPI: fonts, controls, pages and pictures.
  void ChangeDpi(int dpi);
  // The client size the layout needs at the current DPI.
  SIZE ClientSize() const { return clientSize_; }
  int Dpi() const { return dpi_; }

  // Shows page 0 (preview), 1 (settings) or 2 (About) with its header text.
  void SelectMainPage(int page, const Strings& strings);
  int PageIndex() const { return pageIndex_; }

  // The active settings tab, 0 to 5 in tab order, and the box that scrolls it (once complete).
  int ActiveTab() const;
  void ShowTab(int tab);
  ui::ScrollBox& TabBox(int tab) { return *boxes_[static_cast<size_t>(tab)]; }
  // The six settings pages, for moving the settings to and from their controls; those not built
  // yet are missing.
  PageSet Pages() const;
  // The dialog of a settings page, or of the About page.
  HWND PageWindow(Page page) const;
  HWND TabControl() const { return tabs_; }

  // Puts the texts of the current language on the header, the tabs, the link and the buttons.
  void Translate(const Strings& strings, std::wstring* settingsFileFilter = nullptr);

  // The picture box of the preview page.
  HWND PreviewControl() const { return preview_; }
  HWND AboutLink() const { return aboutLink_; }

  void EnablePreviewButton(bool enabled);
  bool PreviewButtonEnabled() const { return previewEnabled_; }

 private:
  bool CreateFurniture(HWND window);
  bool CreatePage(int tab);
  bool CreateAbout(const Strings& strings);
  void MakeFonts();
  void Layout();
  void LayoutTabs();
  // Moves, sizes and refonts the pages' controls from one DPI to another.
  void RescalePages(int from, int to);
  // The box of the active tab shown while the settings page is, the others hidden.
  void ShowBoxes();

  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  HFONT boldFont_ = nullptr;
  HFONT linkFont_ = nullptr;
  // The pages' dialog font once the DPI has changed; until then the dialogs own theirs.
  HFONT pageFont_ = nullptr;
  int dpi_ = 96;
  SIZE clientSize_{};
  HWND header_ = nullptr;
  HWND aboutLink_ = nullptr;
  HWND viewButton_ = nullptr;
  HWND saveButton_ = nullptr;
  HWND preview_ = nullptr;
  HWND tabs_ = nullptr;
  std::array<std::unique_ptr<SettingsPage>, 6> pages_;
  std::unique_ptr<AboutPage> about_;
  std::array<ui::ImageButton, 4> buttons_;
  std::array<std::unique_ptr<ui::ScrollBox>, 6> boxes_;
  bool created_ = false;
  int pageIndex_ = 0;
  int activeTab_ = 0;
  // No shot waits on the preview page yet.
  bool previewEnabled_ = false;
};

}  // namespace tessellum
