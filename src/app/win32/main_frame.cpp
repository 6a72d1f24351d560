#include "app/win32/main_frame.h"

#include <commctrl.h>

#include "lang/win32/translate.h"
#include "capture/picture_fit.h"
#include "resource.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// The client area is 481 x 325 pixels.
constexpr int kWidth = 481;
constexpr int kHeight = 325;
constexpr int kHeaderHeight = 26;
constexpr int kColumnWidth = 44;
constexpr int kBottomHeight = 30;
constexpr int kButtonSize = 32;

// Tab order of the settings pages and the number of the box that scrolls each.
constexpr std::array<int, 6> kBoxNumberOfTab = {1, 2, 6, 5, 4, 3};

HFONT MakeFont(int weight, bool underline) {
  return CreateFontW(-11, 0, 0, 0, weight, FALSE, underline, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

HWND MakeControl(HWND parent, const wchar_t* className, DWORD style, int id, int x, int y, int w,
                 int h, HFONT font) {
  HWND control = CreateWindowExW(0, className, L"", WS_CHILD | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void SetText(HWND control, const std::string& text) {
  SetWindowTextW(control, ui::Widen(text).c_str());
}

}  // namespace

MainFrame::~MainFrame() {
  for (HFONT font : {font_, boldFont_, linkFont_}) {
    if (font) DeleteObject(font);
  }
}

bool MainFrame::Create(HWND window, const Strings& strings) {
  window_ = window;
  font_ = MakeFont(FW_NORMAL, false);
  boldFont_ = MakeFont(FW_BOLD, false);
  linkFont_ = MakeFont(FW_NORMAL, true);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

  header_ = MakeControl(window, L"STATIC", WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, IDC_TOPPANEL, 8, 0,
                        kWidth - 16, kHeaderHeight, boldFont_);

  HCURSOR click = LoadCursorW(GetModuleHandleW(nullptr), L"CLICK");
  const ui::ImageButton::Images images[4] = {
      {L"PREVIEW_NORMAL", L"PREVIEW_HOVER", L"PREVIEW_PRESSED", L"PREVIEW_DISABLED"},
      {L"SETTINGS_NORMAL", L"SETTINGS_HOVER", L"SETTINGS_PRESSED", L"SETTINGS_DISABLED"},
      {L"CLOSE_NORMAL", L"CLOSE_HOVER", L"CLOSE_PRESSED", L"CLOSE_DISABLED"},
      {L"QUIT_NORMAL", L"QUIT_HOVER", L"QUIT_PRESSED", L"QUIT_DISABLED"}};
  for (int i = 0; i < 4; ++i) {
    int y = kHeaderHeight + 6 + i * (kButtonSize + 8);
    if (!buttons_[static_cast<size_t>(i)].Create(window, IDC_PNGBUTTON1 + i, 6, y, kButtonSize,
                                                 images[i], click)) {
      return false;
    }
  }
  // No shot waits on the preview page yet.
  EnablePreviewButton(false);

  const int bottom = kHeight - kBottomHeight;
  aboutLink_ = MakeControl(window, L"STATIC", WS_VISIBLE | SS_NOTIFY | SS_LEFT, IDC_LABEL50, 8,
                           bottom + 8, 120, 16, linkFont_);
  saveButton_ = MakeControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, IDC_PNGBITBTN2,
                            kWidth - 8 - 80, bottom + 3, 80, 24, font_);
  viewButton_ = MakeControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, IDC_PNGBITBTN1,
                            kWidth - 16 - 160, bottom + 3, 80, 24, font_);

  const int left = kColumnWidth;
  const int top = kHeaderHeight;
  const int width = kWidth - left - 4;
  const int height = bottom - top;
  // The picture box, whose client is exactly the preview size inside its sunken edge; its
  // painting belongs to the screenshot's preview, and a double-click on it opens the viewer.
  preview_ = MakeControl(window, L"STATIC", SS_NOTIFY | SS_SUNKEN, IDC_SCREENSHOTPREVIEW, 0, 0,
                         kPreviewWidth, kPreviewHeight, font_);
  RECT edge{0, 0, kPreviewWidth, kPreviewHeight};
  AdjustWindowRectEx(&edge, static_cast<DWORD>(GetWindowLongPtrW(preview_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(preview_, GWL_EXSTYLE)));
  const int boxWidth = edge.right - edge.left;
  const int boxHeight = edge.bottom - edge.top;
  SetWindowPos(preview_, nullptr, left + (width - boxWidth) / 2, top + (height - boxHeight) / 2,
               boxWidth, boxHeight, SWP_NOZORDER | SWP_NOACTIVATE);

  tabs_ = MakeControl(window, WC_TABCONTROLW, WS_CLIPSIBLINGS | WS_TABSTOP | TCS_MULTILINE, IDC_PAGECONTROL1, left,
                      top, width, height, font_);
  for (int tab = 0; tab < 6; ++tab) {
    TCITEMW item{TCIF_TEXT};
    item.pszText = const_cast<wchar_t*>(L"");
    TabCtrl_InsertItem(tabs_, tab, &item);
  }
  for (int tab = 0; tab < 6; ++tab) {
    auto box = std::make_unique<ui::ScrollBox>();
    const int number = kBoxNumberOfTab[static_cast<size_t>(tab)];
    if (!box->Create(window, IDC_SCROLLBOX1 + number - 1, RECT{left, top, left + width, top + height})) {
      return false;
    }
    SetWindowPos(box->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    auto page = std::make_unique<SettingsPage>();
    if (!page->CreateChild(GetModuleHandleW(nullptr), PageTemplateId(kAllPages[static_cast<size_t>(tab)]),
                           box->Handle())) {
      return false;
    }
    box->SetPage(page->Handle());
    pages_[static_cast<size_t>(tab)] = std::move(page);
    boxes_[static_cast<size_t>(tab)] = std::move(box);
  }

  about_ = std::make_unique<AboutPage>(strings);
  if (!about_->CreateChild(GetModuleHandleW(nullptr), PageTemplateId(Page::About), window)) return false;
  SetWindowLongPtrW(about_->Handle(), GWLP_ID, IDC_MAINPANEL2);
  SetWindowPos(about_->Handle(), nullptr, left + 8, top + 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(about_->Handle(), SW_HIDE);
  ShowTab(0);
  return true;
}

void MainFrame::SelectMainPage(int page, const Strings& strings) {
  pageIndex_ = page;
  ShowWindow(preview_, page == 0 ? SW_SHOW : SW_HIDE);
  ShowWindow(viewButton_, page == 0 ? SW_SHOW : SW_HIDE);
  ShowWindow(saveButton_, page == 0 ? SW_SHOW : SW_HIDE);
  ShowWindow(tabs_, page == 1 ? SW_SHOW : SW_HIDE);
  for (int tab = 0; tab < 6; ++tab) {
    ShowWindow(boxes_[static_cast<size_t>(tab)]->Handle(),
               page == 1 && tab == ActiveTab() ? SW_SHOW : SW_HIDE);
  }
  ShowWindow(about_->Handle(), page == 2 ? SW_SHOW : SW_HIDE);
  EnableWindow(aboutLink_, page != 2);
  SetText(header_, HeaderCaption(strings, page));
  if (page == 1) SetFocus(TabBox(ActiveTab()).Handle());
}

int MainFrame::ActiveTab() const {
  int tab = TabCtrl_GetCurSel(tabs_);
  return tab < 0 ? 0 : tab;
}

void MainFrame::ShowTab(int tab) {
  TabCtrl_SetCurSel(tabs_, tab);
  for (int i = 0; i < 6; ++i) {
    ShowWindow(boxes_[static_cast<size_t>(i)]->Handle(),
               pageIndex_ == 1 && i == tab ? SW_SHOW : SW_HIDE);
  }
  // A page shown again starts at its top.
  TabBox(tab).ScrollTo(0);
}

PageSet MainFrame::Pages() const {
  std::array<SettingsPage*, 6> pages{};
  for (size_t i = 0; i < pages.size(); ++i) pages[i] = pages_[i].get();
  return PageSet(pages);
}

HWND MainFrame::PageWindow(Page page) const {
  if (page == Page::About) return about_ ? about_->Handle() : nullptr;
  const auto& dialog = pages_[static_cast<size_t>(page)];
  return dialog ? dialog->Handle() : nullptr;
}

void MainFrame::Translate(const Strings& strings, std::wstring* settingsFileFilter) {
  InterfaceWindows windows;
  for (Page page : kAllPages) windows.pages[static_cast<size_t>(page)] = PageWindow(page);
  windows.viewButton = viewButton_;
  windows.saveButton = saveButton_;
  windows.aboutLink = aboutLink_;
  windows.tabControl = tabs_;
  windows.headerBar = header_;
  windows.shownPage = pageIndex_;
  windows.settingsFileFilter = settingsFileFilter;
  TranslateProgramInterface(strings, windows);
  LayoutTabs();
}

void MainFrame::LayoutTabs() {
  // The tabs wrap into rows by the length of their texts: the pages go below the last row.
  RECT display;
  GetWindowRect(tabs_, &display);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&display), 2);
  TabCtrl_AdjustRect(tabs_, FALSE, &display);
  for (auto& box : boxes_) {
    SetWindowPos(box->Handle(), HWND_TOP, display.left, display.top, display.right - display.left,
                 display.bottom - display.top, SWP_NOACTIVATE);
  }
}

void MainFrame::EnablePreviewButton(bool enabled) {
  EnableWindow(buttons_[0].Handle(), enabled);
}

bool MainFrame::PreviewButtonEnabled() const { return IsWindowEnabled(buttons_[0].Handle()) != FALSE; }

}  // namespace tessellum
