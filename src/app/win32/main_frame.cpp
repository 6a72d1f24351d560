#include "app/win32/main_frame.h"

#include <commctrl.h>

#include <algorithm>

#include "app/win32/page_looks.h"
#include "lang/text_ids.h"
#include "lang/win32/translate.h"
#include "capture/picture_fit.h"
#include "resource.h"
#include "ui/dialog_template.h"
#include "ui/dpi.h"
#include "ui/text.h"
#include "ui/window.h"

namespace tessellum {

namespace {

// The layout at 96 DPI, in pixels; every size is scaled to the window's DPI.
constexpr int kWidth = 481;
constexpr int kHeight = 325;
constexpr int kHeaderHeight = 26;
constexpr int kColumnWidth = 44;
constexpr int kBottomHeight = 30;
constexpr int kButtonSize = 32;
constexpr int kFontHeight = 11;

// Tab order of the settings pages and the number of the box that scrolls each.
constexpr std::array<int, 6> kBoxNumberOfTab = {1, 2, 6, 5, 4, 3};

HFONT MakeFont(int weight, bool underline, int dpi) {
  return CreateFontW(-ui::ScaleToDpi(kFontHeight, dpi), 0, 0, 0, weight, FALSE, underline, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

HWND MakeControl(HWND parent, const wchar_t* className, DWORD style, int id) {
  return CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                         nullptr);
}

void SetFont(HWND control, HFONT font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void SetText(HWND control, const std::string& text) {
  SetWindowTextW(control, ui::Widen(text).c_str());
}

void Place(HWND control, int x, int y, int width, int height) {
  SetWindowPos(control, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

MainFrame::~MainFrame() {
  for (HFONT font : {font_, boldFont_, linkFont_, pageFont_}) {
    if (font) DeleteObject(font);
  }
}

void MainFrame::MakeFonts() {
  for (HFONT* font : {&font_, &boldFont_, &linkFont_}) {
    if (*font) DeleteObject(*font);
  }
  font_ = MakeFont(FW_NORMAL, false, dpi_);
  boldFont_ = MakeFont(FW_BOLD, false, dpi_);
  linkFont_ = MakeFont(FW_NORMAL, true, dpi_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  SetFont(header_, boldFont_);
  SetFont(aboutLink_, linkFont_);
  for (HWND control : {saveButton_, viewButton_, editButton_, pinButton_, preview_, tabs_}) SetFont(control, font_);
}

int MainFrame::FirstMissingPage() const {
  for (size_t tab = 0; tab < pages_.size(); ++tab) {
    if (!pages_[tab]) return static_cast<int>(tab);
  }
  return -1;
}

bool MainFrame::BuildFurniture(HWND window, const Strings& strings) {
  // The common controls are registered only for the window's contents, which a run that ends
  // after its shot never builds.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  window_ = window;
  dpi_ = ui::DpiOf(window);

  header_ = MakeControl(window, L"STATIC", WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, IDC_HEADER_BAR);
  HCURSOR click = LoadCursorW(GetModuleHandleW(nullptr), L"CLICK");
  const ui::ImageButton::Images images[4] = {
      {L"PREVIEW_NORMAL", L"PREVIEW_HOVER", L"PREVIEW_PRESSED", L"PREVIEW_DISABLED"},
      {L"SETTINGS_NORMAL", L"SETTINGS_HOVER", L"SETTINGS_PRESSED", L"SETTINGS_DISABLED"},
      {L"CLOSE_NORMAL", L"CLOSE_HOVER", L"CLOSE_PRESSED", L"CLOSE_DISABLED"},
      {L"QUIT_NORMAL", L"QUIT_HOVER", L"QUIT_PRESSED", L"QUIT_DISABLED"}};
  for (int i = 0; i < 4; ++i) {
    if (!buttons_[static_cast<size_t>(i)].Create(window, IDC_PREVIEW_PAGE_BUTTON + i, 0, 0, kButtonSize,
        images[i], click)) {
      return false;
    }
  }
  EnableWindow(buttons_[0].Handle(), previewEnabled_);

  aboutLink_ = MakeControl(window, L"STATIC", WS_VISIBLE | SS_NOTIFY | SS_LEFT, IDC_HEADER_ABOUT_LINK);
  saveButton_ = MakeControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, IDC_PREVIEW_SAVE_BUTTON);
  viewButton_ = MakeControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, IDC_PREVIEW_VIEW_BUTTON);
  editButton_ = MakeControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, IDC_PREVIEW_EDIT_BUTTON);
  pinButton_ = MakeControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, IDC_PREVIEW_PIN_BUTTON);
  // The picture box, whose client is exactly the preview size inside its sunken edge; its
  // painting belongs to the screenshot's preview, and a double-click on it opens the viewer.
  preview_ = MakeControl(window, L"STATIC", SS_NOTIFY | SS_SUNKEN, IDC_PREVIEW_PICTURE);
  tabs_ = MakeControl(window, WC_TABCONTROLW, WS_CLIPSIBLINGS | WS_TABSTOP | TCS_MULTILINE, IDC_SETTINGS_TABS);
  MakeFonts();
  for (int tab = 0; tab < 6; ++tab) {
    TCITEMW item{TCIF_TEXT};
    item.pszText = const_cast<wchar_t*>(L"");
    TabCtrl_InsertItem(tabs_, tab, &item);
  }
  TabCtrl_SetCurSel(tabs_, activeTab_);
  if (!CreateAbout(strings)) return false;
  created_ = true;
  Layout();
  SelectMainPage(shownPage_, strings);
  return true;
}

bool MainFrame::BuildPage(int tab, ui::DialogOwner& owner) {
  if (!created_ || HasPage(tab)) return created_;
  auto box = std::make_unique<ui::ScrollBox>();
  const int number = kBoxNumberOfTab[static_cast<size_t>(tab)];
  if (!box->Create(window_, IDC_PAGE_BOX_FIRST + number - 1, RECT{0, 0, 0, 0})) return false;
  SetWindowPos(box->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  auto page = std::make_unique<SettingsPage>();
  AddPageLooks(kAllPages[static_cast<size_t>(tab)], *page);
  if (!page->CreateChild(GetModuleHandleW(nullptr), PageTemplateId(kAllPages[static_cast<size_t>(tab)]),
                         box->Handle(), &owner)) {
    DestroyWindow(box->Handle());
    return false;
  }
  // The dialog took the DPI the window has now; a frame laid out for another keeps its own.
  const int madeAt = ui::DpiOf(window_);
  if (madeAt != dpi_) ui::RescaleDialog(page->Handle(), madeAt, dpi_, PageFont());
  pages_[static_cast<size_t>(tab)] = std::move(page);
  boxes_[static_cast<size_t>(tab)] = std::move(box);
  LayoutTabs();
  boxes_[static_cast<size_t>(tab)]->SetPage(pages_[static_cast<size_t>(tab)]->Handle());
  ShowBoxes();
  if (shownPage_ == MainPage::kSettings && tab == ActiveTab()) SetFocus(TabBox(tab).Handle());
  return true;
}

bool MainFrame::CreateAbout(const Strings& strings) {
  auto about = std::make_unique<AboutPage>(strings);
  if (!about->CreateChild(GetModuleHandleW(nullptr), PageTemplateId(Page::About), window_)) return false;
  SetWindowLongPtrW(about->Handle(), GWLP_ID, IDC_ABOUT_PAGE);
  ShowWindow(about->Handle(), SW_HIDE);
  about_ = std::move(about);
  aboutDpi_ = ui::DpiOf(window_);
  if (aboutDpi_ != dpi_) ui::RescaleDialog(about_->Handle(), aboutDpi_, dpi_, PageFont());
  return true;
}

int MainFrame::PageWidth(int tab) const {
  // The pages and About share one dialog font, so About's dialog units measure every template.
  RECT width{0, 0, ui::TemplateWidth(PageTemplateId(kAllPages[static_cast<size_t>(tab)])), 0};
  MapDialogRect(about_->Handle(), &width);
  return MulDiv(width.right, dpi_, aboutDpi_);
}

HFONT MainFrame::PageFont() {
  if (!pageFont_) {
    // About's dialog font, at the frame's DPI: scaled from the DPI About was made at.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(about_->Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    font.lfHeight = MulDiv(font.lfHeight, dpi_, aboutDpi_);
    pageFont_ = CreateFontIndirectW(&font);
  }
  return pageFont_;
}

void MainFrame::Layout() {
  const auto px = [this](int pixels) { return ui::ScaleToDpi(pixels, dpi_); };
  const int column = px(kColumnWidth);
  const int header = px(kHeaderHeight);
  const int margin = px(8);

  // Wide enough for the widest page beside its scroll bar, built or not, and for the About page;
  // never narrower than the layout drawn for 96 DPI.
  int pageWidth = 0;
  for (int tab = 0; tab < static_cast<int>(pages_.size()); ++tab) pageWidth = std::max(pageWidth, PageWidth(tab));
  RECT tabsRect{0, 0, px(kWidth), px(kHeight)};
  TabCtrl_AdjustRect(tabs_, FALSE, &tabsRect);
  const int tabBorders = px(kWidth) - (tabsRect.right - tabsRect.left);
  RECT aboutRect;
  GetWindowRect(about_->Handle(), &aboutRect);
  const int width = std::max({px(kWidth),
                              column + tabBorders + pageWidth + ui::SystemMetricForDpi(SM_CXVSCROLL, dpi_) + px(4),
                              column + margin + static_cast<int>(aboutRect.right - aboutRect.left) + margin});
  const int bottomHeight = px(kBottomHeight);
  const int height =
      std::max(px(kHeight), header + margin + static_cast<int>(aboutRect.bottom - aboutRect.top) + margin + bottomHeight);
  const int bottom = height - bottomHeight;

  Place(header_, margin, 0, width - 2 * margin, header);
  for (int i = 0; i < 4; ++i) {
    Place(buttons_[static_cast<size_t>(i)].Handle(), px(6), header + px(6) + i * (px(kButtonSize) + px(8)),
          px(kButtonSize), px(kButtonSize));
    buttonTips_.Follow(buttons_[static_cast<size_t>(i)].Handle());
  }
  Place(aboutLink_, margin, bottom + px(8), px(120), px(16));
  Place(saveButton_, width - margin - px(80), bottom + px(3), px(80), px(24));
  Place(viewButton_, width - 2 * margin - px(160), bottom + px(3), px(80), px(24));
  Place(editButton_, width - 3 * margin - px(240), bottom + px(3), px(80), px(24));
  Place(pinButton_, width - 4 * margin - px(320), bottom + px(3), px(80), px(24));

  const int areaWidth = width - column - px(4);
  const int areaHeight = bottom - header;
  RECT edge{0, 0, px(kPreviewWidth), px(kPreviewHeight)};
  AdjustWindowRectEx(&edge, static_cast<DWORD>(GetWindowLongPtrW(preview_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(preview_, GWL_EXSTYLE)));
  const int boxWidth = edge.right - edge.left;
  const int boxHeight = edge.bottom - edge.top;
  Place(preview_, column + (areaWidth - boxWidth) / 2, header + (areaHeight - boxHeight) / 2, boxWidth, boxHeight);
  Place(tabs_, column, header, areaWidth, areaHeight);
  SetWindowPos(about_->Handle(), nullptr, column + margin, header + margin, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayoutTabs();
  clientSize_ = {width, height};
}

void MainFrame::ChangeDpi(int dpi) {
  // Before the furniture exists there is nothing to lay out: it is made at the window's DPI.
  if (!created_ || dpi == dpi_) return;
  const int from = dpi_;
  dpi_ = dpi;
  MakeFonts();
  RescalePages(from, dpi);
  Layout();
  for (size_t tab = 0; tab < boxes_.size(); ++tab) {
    if (boxes_[tab]) boxes_[tab]->SetPage(pages_[tab]->Handle());
  }
}

void MainFrame::RescalePages(int from, int dpi) {
  // The pages share one dialog font, made again at the new size from the one they have.
  LOGFONTW pageFont{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(about_->Handle(), WM_GETFONT, 0, 0)), sizeof pageFont, &pageFont);
  pageFont.lfHeight = MulDiv(pageFont.lfHeight, dpi, from);
  HFONT previousPageFont = pageFont_;
  pageFont_ = CreateFontIndirectW(&pageFont);
  for (Page page : kAllPages) {
    if (HWND dialog = PageWindow(page)) ui::RescaleDialog(dialog, from, dpi, pageFont_);
  }
  if (previousPageFont) DeleteObject(previousPageFont);
}

void MainFrame::SelectMainPage(MainPage page, const Strings& strings) {
  shownPage_ = page;
  if (!created_) return;
  ShowWindow(preview_, page == MainPage::kPreview ? SW_SHOW : SW_HIDE);
  ShowWindow(viewButton_, page == MainPage::kPreview ? SW_SHOW : SW_HIDE);
  ShowWindow(editButton_, page == MainPage::kPreview ? SW_SHOW : SW_HIDE);
  ShowWindow(pinButton_, page == MainPage::kPreview ? SW_SHOW : SW_HIDE);
  ShowWindow(saveButton_, page == MainPage::kPreview ? SW_SHOW : SW_HIDE);
  ShowWindow(tabs_, page == MainPage::kSettings ? SW_SHOW : SW_HIDE);
  ShowBoxes();
  ShowWindow(about_->Handle(), page == MainPage::kAbout ? SW_SHOW : SW_HIDE);
  EnableWindow(aboutLink_, page != MainPage::kAbout);
  SetText(header_, HeaderCaption(strings, page));
  if (page == MainPage::kSettings && HasPage(ActiveTab())) SetFocus(TabBox(ActiveTab()).Handle());
}

int MainFrame::ActiveTab() const {
  // The user changes the tab on the control itself.
  if (!created_) return activeTab_;
  int tab = TabCtrl_GetCurSel(tabs_);
  return tab < 0 ? 0 : tab;
}

void MainFrame::ShowTab(int tab) {
  activeTab_ = tab;
  if (!created_) return;
  TabCtrl_SetCurSel(tabs_, tab);
  ShowBoxes();
  // A page shown again starts at its top.
  if (HasPage(tab)) TabBox(tab).ScrollTo(0);
}

void MainFrame::ShowBoxes() {
  for (int tab = 0; tab < 6; ++tab) {
    if (!HasPage(tab)) continue;
    ShowWindow(boxes_[static_cast<size_t>(tab)]->Handle(), shownPage_ == MainPage::kSettings && tab == ActiveTab() ? SW_SHOW : SW_HIDE);
  }
}

PageSet MainFrame::Pages() const {
  std::array<SettingsPage*, 6> pages{};
  for (size_t i = 0; i < pages.size(); ++i) pages[i] = pages_[i].get();
  return PageSet(pages);
}

PageSet MainFrame::PageOfTab(int tab) const {
  std::array<SettingsPage*, 6> pages{};
  pages[static_cast<size_t>(tab)] = pages_[static_cast<size_t>(tab)].get();
  return PageSet(pages);
}

HWND MainFrame::PageWindow(Page page) const {
  if (page == Page::About) return about_ ? about_->Handle() : nullptr;
  const auto& dialog = pages_[static_cast<size_t>(page)];
  return dialog ? dialog->Handle() : nullptr;
}

void MainFrame::Translate(const Strings& strings, std::wstring* settingsFileFilter) {
  if (!created_) return;
  InterfaceWindows windows;
  for (Page page : kAllPages) windows.pages[static_cast<size_t>(page)] = PageWindow(page);
  windows.viewButton = viewButton_;
  windows.saveButton = saveButton_;
  windows.aboutLink = aboutLink_;
  windows.tabControl = tabs_;
  windows.headerBar = header_;
  windows.shownPage = shownPage_;
  windows.settingsFileFilter = settingsFileFilter;
  TranslateProgramInterface(strings, windows);
  SetWindowTextW(editButton_, ui::Widen(strings.Lookup(kTextEditButton)).c_str());
  SetWindowTextW(pinButton_, ui::Widen(strings.Lookup(kTextPinButton)).c_str());
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttonTips_.Set(window_, buttons_[i].Handle(), ui::Widen(strings.Lookup(kImageButtonTips[i])));
  }
  LayoutTabs();
}

void MainFrame::TranslatePage(const Strings& strings, Page page) {
  InterfaceWindows windows;
  windows.pages[static_cast<size_t>(page)] = PageWindow(page);
  TranslateProgramInterface(strings, windows);
}

void MainFrame::LayoutTabs() {
  // The tabs wrap into rows by the length of their texts: the pages go below the last row.
  RECT display = ui::RectInParent(tabs_);
  TabCtrl_AdjustRect(tabs_, FALSE, &display);
  for (auto& box : boxes_) {
    if (!box) continue;
    SetWindowPos(box->Handle(), HWND_TOP, display.left, display.top, display.right - display.left,
                 display.bottom - display.top, SWP_NOACTIVATE);
  }
}

void MainFrame::EnablePreviewButton(bool enabled) {
  previewEnabled_ = enabled;
  if (created_) EnableWindow(buttons_[0].Handle(), enabled);
}

}  // namespace tessellum
