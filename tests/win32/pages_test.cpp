// The settings pages and the About page in both languages: every caption fits its control, nothing
// overlaps, lists keep their selection without notifying anyone, and each page is saved as a
// picture (build/windows/artefacts/page-NAME-LANGUAGE.bmp) for a person to look at.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/about.h"
#include "app/win32/about_page.h"
#include "app/win32/main_frame.h"
#include "app/win32/page_looks.h"
#include "ui/settings_page.h"
#include "app/win32/tray_menu.h"
#include "capture/picture_fit.h"
#include "capture/win32/screen_capture.h"
#include "editor/win32/editor_window.h"
#include "settings/font_choice.h"
#include "settings/win32/system_defaults.h"
#include "lang/translation.h"
#include "lang/win32/resource_strings.h"
#include "lang/win32/translate.h"
#include "output/bmp_writer.h"
#include "output/win32/windows_files.h"
#include "resource.h"
#include "ui/dpi.h"
#include "ui/popup_menu.h"
#include "ui/text.h"

namespace tessellum {

void PrintTo(Page page, std::ostream* out) { *out << "page " << static_cast<int>(page); }

namespace {

constexpr const char* kPageNames[kPageCount] = {"main",   "autosave", "hotkeys", "watermark",
                                                 "events", "series",   "about"};

// Controls whose texts the program sets itself, not the translation.
const std::set<int> kUntranslatedTexts = {IDC_JPEG_COMPRESSION_VALUE, IDC_JPEG_QUALITY_VALUE, IDC_ABOUT_NAME,
                                          IDC_ABOUT_VERSION, IDC_ABOUT_DATE, IDC_ABOUT_LICENCE,
                                          IDC_ABOUT_LINK, IDC_HOTKEY_FULL_SCREEN_STATE,
                                          IDC_HOTKEY_ACTIVE_WINDOW_STATE, IDC_HOTKEY_AREA_STATE,
                                          IDC_HOTKEY_SETTINGS_STATE, IDC_HOTKEY_CHANGE_MODE_STATE,
                                          IDC_HOTKEY_PIN_AREA_STATE};

void Settle() {
  for (int i = 0; i < 10; ++i) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    GdiFlush();
    Sleep(20);
  }
}

std::wstring ClassOf(HWND control) {
  wchar_t name[64] = {};
  GetClassNameW(control, name, 64);
  return name;
}

std::wstring TextOf(HWND control) {
  int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

LONG_PTR StyleOf(HWND control) { return GetWindowLongPtrW(control, GWL_STYLE); }

bool IsGroupBox(HWND control) {
  return ClassOf(control) == L"Button" && (StyleOf(control) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsTextLabel(HWND control) {
  LONG_PTR type = StyleOf(control) & SS_TYPEMASK;
  return ClassOf(control) == L"Static" &&
         (type == SS_LEFT || type == SS_LEFTNOWORDWRAP || type == SS_CENTER || type == SS_RIGHT ||
          type == SS_SIMPLE);
}

bool IsCaptionedButton(HWND control) {
  LONG_PTR type = StyleOf(control) & BS_TYPEMASK;
  return ClassOf(control) == L"Button" && type != BS_OWNERDRAW;
}

RECT RectIn(HWND control, HWND parent) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string Describe(HWND control) {
  return "control " + std::to_string(GetDlgCtrlID(control)) + " \"" + ui::Narrow(TextOf(control)) + "\"";
}

// The extent of a text in the control's own font; `width` > 0 wraps words within it.
SIZE TextExtent(HWND control, const std::wstring& text, UINT flags, int width = 0) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT rect{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, flags | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return {rect.right, rect.bottom};
}

// Why the control's caption (or a list's item) does not fit it, or nothing when it does.
std::string Misfit(HWND control) {
  if (ClassOf(control) == L"ComboBox") {
    RECT client;
    GetClientRect(control, &client);
    LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      std::wstring item(static_cast<size_t>(SendMessageW(control, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
      SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
      item.resize(item.size() - 1);
      // The text, its margins and the drop-down button.
      int needed = TextExtent(control, item, DT_SINGLELINE).cx + 6 + GetSystemMetrics(SM_CXVSCROLL);
      if (needed > client.right) {
        return Describe(control) + " item \"" + ui::Narrow(item) + "\" needs " + std::to_string(needed) +
               " px, has " + std::to_string(client.right);
      }
    }
    return {};
  }
  std::wstring text = TextOf(control);
  if (text.empty()) return {};
  RECT client;
  GetClientRect(control, &client);
  const int width = client.right;
  const int height = client.bottom;
  if (IsCaptionedButton(control)) {
    SIZE extent = TextExtent(control, text, DT_SINGLELINE);
    int needed = extent.cx;
    switch (StyleOf(control) & BS_TYPEMASK) {
      case BS_GROUPBOX: needed += 16; break;  // the caption sits inside the frame's corners
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON: needed += 8; break;  // the button's edges
      default: needed += GetSystemMetrics(SM_CXMENUCHECK) + 4;  // the check or radio glyph
    }
    if (needed > width) {
      return Describe(control) + " needs " + std::to_string(needed) + " px, has " + std::to_string(width);
    }
    if (extent.cy > height) return Describe(control) + " is lower than its text";
    return {};
  }
  if (IsTextLabel(control)) {
    bool wraps = (StyleOf(control) & SS_TYPEMASK) != SS_LEFTNOWORDWRAP &&
                 (StyleOf(control) & SS_TYPEMASK) != SS_SIMPLE;
    SIZE extent = wraps ? TextExtent(control, text, DT_WORDBREAK | DT_EXPANDTABS, width)
                        : TextExtent(control, text, DT_EXPANDTABS);
    if (extent.cx > width || extent.cy > height) {
      return Describe(control) + " needs " + std::to_string(extent.cx) + " x " +
             std::to_string(extent.cy) + " px, has " + std::to_string(width) + " x " +
             std::to_string(height);
    }
  }
  return {};
}

std::vector<HWND> VisibleChildren(HWND page) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (StyleOf(child) & WS_VISIBLE) children.push_back(child);
  }
  return children;
}

// Records the notifications that a page's controls send it.
// Saves what the screen shows of `window` as build/windows/artefacts/NAME.bmp, NAME marked with
// the DPI when it is not 96, for a person to look at.
void SaveWindowPicture(HWND top, HWND window, const std::string& name) {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Settle();
  RECT rect;
  GetWindowRect(window, &rect);
  GdiScreen screen;
  Image image;
  ASSERT_TRUE(screen.CaptureScreenRect({rect.left, rect.top, rect.right, rect.bottom}, false, image));
  ASSERT_EQ(image.BitsPerPixel(), 32);
  for (size_t i = 3; i < image.SizeInBytes(); i += 4) image.Bits()[i] = 0xFF;
  WindowsFileSystem files;
  std::string directory = files.ProgramDirectory() + "\\artefacts";
  files.MakeDirectory(directory);
  std::string path = directory + "\\" + name;
  if (const int dpi = ui::DpiOf(window); dpi != ui::kDefaultDpi) path.append("-").append(std::to_string(dpi)).append("dpi");
  path.append(".bmp");
  auto file = files.CreateTemporaryFile(path);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(WriteBmp(image, *file));
  ASSERT_EQ(file->MoveTo(path, true), TemporaryFile::MoveResult::kMoved);
}

struct Notification {
  int controlId;
  int code;
};

template <class Base>
class Recording : public Base {
 public:
  template <class... Args>
  explicit Recording(std::vector<Notification>* log, Args&&... args)
      : Base(std::forward<Args>(args)...), log_(log) {}

 protected:
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && lParam != 0) log_->push_back({LOWORD(wParam), HIWORD(wParam)});
    return Base::HandleMessage(message, wParam, lParam);
  }

 private:
  std::vector<Notification>* log_;
};

// A bare window in the screen's corner that shows one page at its full size.
class PageHost {
 public:
  PageHost(Page page, const Strings& strings) : page_(page) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"TessellumPageHost";
    RegisterClassW(&wc);
    host_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"page", WS_POPUP,
                            10, 10, 100, 100, nullptr, nullptr, wc.hInstance, nullptr);
    if (page == Page::About) {
      dialog_ = std::make_unique<Recording<AboutPage>>(&log_, strings);
    } else {
      dialog_ = std::make_unique<Recording<SettingsPage>>(&log_);
      AddPageLooks(page, *dialog_);
    }
    created_ = dialog_->CreateChild(GetModuleHandleW(nullptr), PageTemplateId(page), host_);
    RECT size;
    GetWindowRect(Dialog(), &size);
    SetWindowPos(host_, nullptr, 0, 0, size.right - size.left, size.bottom - size.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);  // an active window is slow to go
    ShowWindow(Dialog(), SW_SHOW);
    ShowWindow(host_, SW_SHOWNOACTIVATE);
    Settle();
  }
  ~PageHost() {
    dialog_.reset();
    DestroyWindow(host_);
  }

  bool Created() const { return created_; }
  HWND Dialog() const { return dialog_->Handle(); }
  HWND Item(int id) const { return GetDlgItem(Dialog(), id); }
  SettingsPage& Page() { return *dialog_; }
  std::vector<Notification>& Notifications() { return log_; }

  void Translate(Strings& strings, LanguageId language) {
    strings.SetLanguage(language);
    InterfaceWindows windows;
    windows.pages[static_cast<size_t>(page_)] = Dialog();
    TranslateProgramInterface(strings, windows);
    Settle();
  }

  // Saves what the screen shows of the page as a BMP file among the build's artefacts.
  void SaveScreenshot(const std::string& name) { SaveWindowPicture(host_, Dialog(), name); }

 private:
  tessellum::Page page_;
  HWND host_ = nullptr;
  std::vector<Notification> log_;
  std::unique_ptr<SettingsPage> dialog_;
  bool created_ = false;
};

// The inscription preview's checkerboard, so that the picture shows the strip's place and size.
HBITMAP Checkerboard(SIZE size) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, size.cx, -size.cy, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) pixels[y * size.cx + x] = ((x / 8 + y / 8) % 2) ? 0xFFFFFF : 0xC0C0C0;
  }
  return bitmap;
}

// Values a user would see, so that the pictures show filled fields and lists.
void FillSampleValues(PageHost& host) {
  auto fillList = [&](int id, std::initializer_list<const wchar_t*> items, int selected) {
    HWND list = host.Item(id);
    if (!list) return;
    if (SendMessageW(list, CB_GETCOUNT, 0, 0) == 0) {
      for (const wchar_t* item : items) SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  };
  auto formats = {L"Windows Bitmap (*.bmp)", L"JPEG Image File (*.jpg)", L"PNG Image File (*.png)",
                  L"TIFF Image File (*.tif)"};
  fillList(IDC_LANGUAGE, {L"Русский", L"English"}, 1);
  fillList(IDC_AUTOSAVE_FORMAT, formats, 1);
  fillList(IDC_SERIES_FORMAT, formats, 1);
  fillList(IDC_WATERMARK_FONT, {L"Arial", L"Tahoma", L"Times New Roman"}, 0);
  fillList(IDC_PRIORITY_CLASS, {}, 0);
  fillList(IDC_AUTOSAVE_NAME_FORMAT, {}, 2);
  fillList(IDC_SERIES_NAME_FORMAT, {}, 2);
  fillList(IDC_WATERMARK_DATE_TIME_FORMAT, {}, 0);
  fillList(IDC_WATERMARK_POSITION, {}, 3);
  SetDlgItemTextW(host.Dialog(), IDC_AUTOSAVE_FOLDER, L"C:\\Users\\User\\Pictures\\Screenshots\\");
  SetDlgItemTextW(host.Dialog(), IDC_SERIES_FOLDER, L"C:\\Users\\User\\Pictures\\Screenshots\\Continuous\\");
  SetDlgItemTextW(host.Dialog(), IDC_AUTOSAVE_NAME_TEXT, L"Screenshot-");
  SetDlgItemTextW(host.Dialog(), IDC_SERIES_NAME_TEXT, L"Screenshot-");
  SetDlgItemTextW(host.Dialog(), IDC_WATERMARK_TEXT, L"Text example");
  SetDlgItemTextW(host.Dialog(), IDC_SOUND_SHOT_PATH, L"C:\\Windows\\Media\\chimes.wav");
  SetDlgItemTextW(host.Dialog(), IDC_JPEG_COMPRESSION_VALUE, L"15 %");
  SetDlgItemTextW(host.Dialog(), IDC_JPEG_QUALITY_VALUE, L"85 %");
  for (int id : {IDC_SERIES_INTERVAL, IDC_SERIES_QUANTITY, IDC_AUTOSAVE_NUMBER, IDC_SERIES_NUMBER, IDC_WATERMARK_SIZE,
                 IDC_WATERMARK_OFFSET_X, IDC_WATERMARK_OFFSET_Y}) {
    SetDlgItemInt(host.Dialog(), id, id == IDC_AUTOSAVE_NUMBER || id == IDC_SERIES_NUMBER ? 0 : 15, FALSE);
  }
  if (HWND slider = host.Item(IDC_JPEG_QUALITY)) {
    SendMessageW(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    SendMessageW(slider, TBM_SETTICFREQ, 10, 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, 85);
  }
  for (int id : {IDC_WORK_MODE_MANUAL, IDC_AUTOSTART_OFF, IDC_PRIORITY_AUTOMATIC, IDC_HOTKEY_FULL_SCREEN_DEFAULT,
                 IDC_HOTKEY_ACTIVE_WINDOW_DEFAULT, IDC_HOTKEY_AREA_DEFAULT, IDC_HOTKEY_SETTINGS_DEFAULT,
                     IDC_HOTKEY_CHANGE_MODE_DEFAULT,
                 IDC_SERIES_STOP_AUTOMATIC, IDC_SOUND_SHOT_FILE, IDC_SOUND_MANUAL_SPEAKER, IDC_SOUND_AUTOSAVE_SPEAKER,
                 IDC_SOUND_SERIES_SPEAKER, IDC_SOUND_CLIPBOARD_SPEAKER, IDC_AFTER_SAVE_OPEN_FOLDER,
                     IDC_COPY_TO_CLIPBOARD,
                 IDC_TRAY_ICON, IDC_CONFIRM_QUIT, IDC_AUTOSAVE_RENAME, IDC_SERIES_RENAME, IDC_SOUND_SHOT,
                 IDC_WATERMARK_BACKGROUND}) {
    CheckDlgButton(host.Dialog(), id, BST_CHECKED);
  }
  for (int id : {IDC_SOUND_SHOT_DEFAULT, IDC_SOUND_SHOT_FILE, IDC_SOUND_SHOT_SPEAKER, IDC_SOUND_SHOT_PATH,
                 IDC_SOUND_SHOT_BROWSE, IDC_SOUND_SHOT_TEST}) {
    if (HWND control = host.Item(id)) EnableWindow(control, TRUE);
  }
  if (HWND preview = host.Item(IDC_WATERMARK_PREVIEW)) {
    RECT size;
    GetClientRect(preview, &size);
    HBITMAP old = reinterpret_cast<HBITMAP>(SendMessageW(
        preview, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(Checkerboard({size.right, size.bottom}))));
    if (old) DeleteObject(old);
  }
  host.Page().SetSwatchColour(IDC_WATERMARK_FONT_COLOUR, RGB(0, 0, 0));
  host.Page().SetSwatchColour(IDC_WATERMARK_BACKGROUND_COLOUR, RGB(255, 255, 255));
}

class PageTest : public ::testing::TestWithParam<Page> {
 protected:
  PageTest() : table_(GetModuleHandleW(nullptr)), strings_(table_) {}
  const char* Name() const { return kPageNames[static_cast<size_t>(GetParam())]; }

  ResourceStringTable table_;
  Strings strings_;
};

TEST_P(PageTest, HoldsEveryControlThatTheTranslationNames) {
  PageHost host(GetParam(), strings_);
  ASSERT_TRUE(host.Created());
  for (const Caption& caption : PageCaptions(GetParam())) {
    EXPECT_NE(host.Item(caption.controlId), nullptr) << caption.controlId;
  }
  for (const TranslatedList& list : TranslatedLists()) {
    if (list.page != GetParam()) continue;
    EXPECT_NE(host.Item(list.controlId), nullptr) << list.controlId;
  }
  // And the other way round: no captioned control is left with its placeholder.
  std::set<int> translated = kUntranslatedTexts;
  for (const Caption& caption : PageCaptions(GetParam())) translated.insert(caption.controlId);
  for (HWND control : VisibleChildren(host.Dialog())) {
    if (IsCaptionedButton(control) || IsTextLabel(control)) {
      EXPECT_TRUE(translated.count(GetDlgCtrlID(control))) << Describe(control) << " has no text id";
    }
  }
}

TEST_P(PageTest, EveryCaptionFitsAndNothingOverlapsInBothLanguages) {
  PageHost host(GetParam(), strings_);
  ASSERT_TRUE(host.Created());
  for (LanguageId language : {kRussian, kEnglish}) {
    SCOPED_TRACE(language == kRussian ? "Russian" : "English");
    host.Translate(strings_, language);
    FillSampleValues(host);
    // Each reason a hotkey can be missing for, beside the editors.
    const int marks[] = {IDC_HOTKEY_FULL_SCREEN_STATE, IDC_HOTKEY_ACTIVE_WINDOW_STATE, IDC_HOTKEY_AREA_STATE,
                         IDC_HOTKEY_SETTINGS_STATE, IDC_HOTKEY_CHANGE_MODE_STATE, IDC_HOTKEY_PIN_AREA_STATE};
    for (size_t i = 0; i < std::size(marks); ++i) {
      SetDlgItemTextW(host.Dialog(), marks[i], ui::Widen(strings_.Lookup(i % 2 ? 886 : 885)).c_str());
    }

    RECT pageRect;
    GetClientRect(host.Dialog(), &pageRect);
    std::vector<HWND> controls = VisibleChildren(host.Dialog());
    std::vector<HWND> groups;
    for (HWND control : controls) {
      if (IsGroupBox(control)) groups.push_back(control);
    }
    for (HWND control : controls) {
      std::string misfit = Misfit(control);
      EXPECT_TRUE(misfit.empty()) << misfit;

      RECT rect = RectIn(control, host.Dialog());
      if (IsRectEmpty(&rect)) continue;
      EXPECT_LE(rect.right, pageRect.right) << Describe(control) << " leaves the page";
      EXPECT_LE(rect.bottom, pageRect.bottom) << Describe(control) << " leaves the page";
      if (IsGroupBox(control)) continue;
      for (HWND group : groups) {
        RECT frame = RectIn(group, host.Dialog());
        POINT corner{rect.left, rect.top};
        if (!PtInRect(&frame, corner)) continue;
        EXPECT_LE(rect.right, frame.right - 3) << Describe(control) << " crosses " << Describe(group);
        EXPECT_LE(rect.bottom, frame.bottom - 2) << Describe(control) << " crosses " << Describe(group);
      }
      for (HWND other : controls) {
        if (other <= control || IsGroupBox(other)) continue;
        // An up-down sits on the edge of the field it belongs to.
        if (reinterpret_cast<HWND>(SendMessageW(other, UDM_GETBUDDY, 0, 0)) == control ||
            reinterpret_cast<HWND>(SendMessageW(control, UDM_GETBUDDY, 0, 0)) == other) {
          continue;
        }
        RECT otherRect = RectIn(other, host.Dialog());
        RECT overlap;
        EXPECT_FALSE(IntersectRect(&overlap, &rect, &otherRect))
            << Describe(control) << " overlaps " << Describe(other);
      }
    }
    host.SaveScreenshot(std::string("page-") + Name() + (language == kRussian ? "-ru" : "-en"));
  }
}

TEST_P(PageTest, SwitchingLanguageKeepsListSelectionsAndNotifiesNobody) {
  PageHost host(GetParam(), strings_);
  ASSERT_TRUE(host.Created());
  host.Translate(strings_, kEnglish);
  std::vector<std::pair<HWND, const TranslatedList*>> lists;
  for (const TranslatedList& list : TranslatedLists()) {
    if (list.page != GetParam()) continue;
    HWND control = host.Item(list.controlId);
    // The last item, so that a refill that drops or reorders items shows.
    SendMessageW(control, CB_SETCURSEL, list.itemTextIds.size() - 1, 0);
    lists.push_back({control, &list});
  }
  for (LanguageId language : {kRussian, kEnglish, kRussian}) {
    host.Notifications().clear();
    host.Translate(strings_, language);
    for (const Notification& n : host.Notifications()) {
      ADD_FAILURE() << "control " << n.controlId << " notified " << n.code;
    }
    for (const auto& [control, list] : lists) {
      ASSERT_EQ(SendMessageW(control, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(list->itemTextIds.size()));
      EXPECT_EQ(SendMessageW(control, CB_GETCURSEL, 0, 0), static_cast<LRESULT>(list->itemTextIds.size() - 1));
      wchar_t first[128] = {};
      SendMessageW(control, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
      EXPECT_EQ(ui::Narrow(first), strings_.Lookup(list->itemTextIds[0]));
    }
  }
  // A list without a selection stays without one.
  for (const auto& [control, list] : lists) {
    SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    host.Translate(strings_, kEnglish);
    EXPECT_EQ(SendMessageW(control, CB_GETCURSEL, 0, 0), CB_ERR);
  }
}

INSTANTIATE_TEST_SUITE_P(AllPages, PageTest, ::testing::ValuesIn(kAllPages),
                         [](const ::testing::TestParamInfo<Page>& info) {
                           std::string name = kPageNames[static_cast<size_t>(info.param)];
                           name[0] = static_cast<char>(name[0] - 'a' + 'A');
                           return name;
                         });

// The main window's frame as the program builds it, at this run's DPI (the tests run again at 120,
// 144 and 192 DPI): every settings page fits beside its scroll bar, and the About page and the
// furniture lie inside the window with their captions whole, in both languages.
class FrameHost : private ui::DialogOwner {
 public:
  static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;

  // The whole frame is built at once, or only its furniture until `BuildPages` is called.
  explicit FrameHost(const Strings& strings, bool withPages = true) : strings_(strings) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_HOTKEY_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"TessellumFrameHost";
    RegisterClassW(&wc);
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"frame", kStyle, 0, 0, 100, 100,
                              nullptr, nullptr, wc.hInstance, nullptr);
    created_ = frame_.BuildFurniture(window_, strings) && (!withPages || BuildEveryPage());
    FitWindow();
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    Settle();
  }
  ~FrameHost() { DestroyWindow(window_); }

  void FitWindow() {
    RECT rect{0, 0, frame_.ClientSize().cx, frame_.ClientSize().cy};
    // The frame around the client is drawn at the window's own DPI.
    ui::AdjustFrameForDpi(&rect, kStyle, WS_EX_TOOLWINDOW, ui::DpiOf(window_));
    SetWindowPos(window_, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
  }

  bool BuildPages() {
    const bool built = BuildEveryPage();
    FitWindow();
    return built;
  }
  bool BuildEveryPage() {
    for (int tab = 0; tab < 6; ++tab) {
      if (!BuildPage(tab)) return false;
    }
    return true;
  }
  // The page of one tab; its controls' commands are of no matter to the layout.
  bool BuildPage(int tab) { return frame_.BuildPage(tab, *this); }
  bool Created() const { return created_; }
  HWND Window() const { return window_; }
  MainFrame& Frame() { return frame_; }

 private:
  void OnDialogCommand(int, int) override {}

  const Strings& strings_;
  HWND window_ = nullptr;
  MainFrame frame_;
  bool created_ = false;
};

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Every control of every settings page within the part of its box beside the scroll bar, the
// About page above the bottom bar, and the window's own controls inside it with whole captions.
void ExpectEverythingInside(FrameHost& host, const Strings& strings) {
  MainFrame& frame = host.Frame();
  RECT client;
  GetClientRect(host.Window(), &client);
  frame.SelectMainPage(MainPage::kSettings, strings);
  for (int tab = 0; tab < 6; ++tab) {
    frame.ShowTab(tab);
    ui::ScrollBox& box = frame.TabBox(tab);
    RECT visible;
    GetClientRect(box.Handle(), &visible);
    EXPECT_TRUE(Contains(client, RectIn(box.Handle(), host.Window()))) << "the box of tab " << tab;
    for (HWND control : VisibleChildren(box.Page())) {
      RECT rect = RectIn(control, box.Handle());
      if (IsRectEmpty(&rect)) continue;
      EXPECT_GE(rect.left, 0) << "tab " << tab << ": " << Describe(control);
      EXPECT_LE(rect.right, visible.right) << "tab " << tab << ": " << Describe(control) << " runs under the scroll bar";
    }
  }
  frame.SelectMainPage(MainPage::kAbout, strings);
  RECT about = RectIn(frame.PageWindow(Page::About), host.Window());
  EXPECT_TRUE(Contains(client, about)) << "the About page leaves the window";
  EXPECT_LE(about.bottom, RectIn(frame.AboutLink(), host.Window()).top) << "the About page runs into the bottom bar";
  frame.SelectMainPage(MainPage::kPreview, strings);
  for (HWND control : VisibleChildren(host.Window())) {
    EXPECT_TRUE(Contains(client, RectIn(control, host.Window()))) << Describe(control) << " leaves the window";
    std::string misfit = Misfit(control);
    EXPECT_TRUE(misfit.empty()) << misfit;
  }
  RECT preview;
  GetClientRect(frame.PreviewControl(), &preview);
  EXPECT_EQ(preview.right, ui::ScaleToDpi(kPreviewWidth, frame.Dpi()));
  EXPECT_EQ(preview.bottom, ui::ScaleToDpi(kPreviewHeight, frame.Dpi()));
}

class FrameLayoutTest : public ::testing::Test {
 protected:
  FrameLayoutTest() : table_(GetModuleHandleW(nullptr)), strings_(table_) {}
  ResourceStringTable table_;
  Strings strings_;
};

TEST_F(FrameLayoutTest, PagesAndFurnitureLieInsideTheWindowInBothLanguages) {
  FrameHost host(strings_);
  ASSERT_TRUE(host.Created());
  EXPECT_EQ(host.Frame().Dpi(), ui::DpiOf(host.Window()));
  for (LanguageId language : {kRussian, kEnglish}) {
    SCOPED_TRACE(language == kRussian ? "Russian" : "English");
    strings_.SetLanguage(language);
    host.Frame().Translate(strings_);
    Settle();
    ExpectEverythingInside(host, strings_);
    host.Frame().SelectMainPage(MainPage::kSettings, strings_);
    SaveWindowPicture(host.Window(), host.Window(), std::string("window-settings-") + (language == kRussian ? "ru" : "en"));
  }
}

// Moved to a monitor of another DPI (larger from a small one, smaller from a large one, so that the
// window still fits the screen): fonts, controls and pages are laid out again and still fit.
TEST_F(FrameLayoutTest, ADpiChangeLaysEverythingOutAgain) {
  FrameHost host(strings_);
  ASSERT_TRUE(host.Created());
  const SIZE before = host.Frame().ClientSize();
  const int dpi = host.Frame().Dpi();
  const int target = dpi >= 144 ? dpi * 2 / 3 : dpi * 3 / 2;
  host.Frame().ChangeDpi(target);
  host.FitWindow();
  EXPECT_EQ(host.Frame().Dpi(), target);
  const SIZE after = host.Frame().ClientSize();
  EXPECT_EQ(after.cx > before.cx, target > dpi);
  EXPECT_EQ(after.cy > before.cy, target > dpi);
  ExpectEverythingInside(host, strings_);
}

// The pages are built when the window is first shown, which may be after the window moved to a
// monitor of another DPI: they are laid out at the frame's DPI, not at the one they were made at.
TEST_F(FrameLayoutTest, PagesBuiltAfterADpiChangeTakeTheFramesDpi) {
  FrameHost host(strings_, false);
  ASSERT_TRUE(host.Created());
  EXPECT_TRUE(host.Frame().Created());
  EXPECT_EQ(host.Frame().FirstMissingPage(), 0);
  const int dpi = host.Frame().Dpi();
  const int target = dpi >= 144 ? dpi * 2 / 3 : dpi * 3 / 2;
  host.Frame().ChangeDpi(target);
  ASSERT_TRUE(host.BuildPages());
  Settle();
  EXPECT_EQ(host.Frame().Dpi(), target);
  ExpectEverythingInside(host, strings_);
}

// The furniture is laid out for every page before any is built: a page built when its tab is
// first shown fits the window as it stands, which keeps its size.
TEST_F(FrameLayoutTest, PagesBuiltOneByOneFitTheFurnituresLayout) {
  FrameHost host(strings_, false);
  ASSERT_TRUE(host.Created());
  const SIZE furniture = host.Frame().ClientSize();
  for (int tab : {3, 0, 5, 1, 4, 2}) {
    ASSERT_TRUE(host.BuildPage(tab));
    EXPECT_EQ(host.Frame().ClientSize().cx, furniture.cx) << "tab " << tab;
    EXPECT_EQ(host.Frame().ClientSize().cy, furniture.cy) << "tab " << tab;
  }
  EXPECT_EQ(host.Frame().FirstMissingPage(), -1);
  Settle();
  ExpectEverythingInside(host, strings_);
}

// The editor's toolbar, which the program lays out in pixels: every control inside the window and
// its caption or list items inside the control, wrapping into rows where the window is narrow.
TEST_F(FrameLayoutTest, TheEditorsToolbarLiesInsideItsWindowInBothLanguages) {
  const Image shot = Image::Allocate(640, 480, 32);
  for (LanguageId language : {kRussian, kEnglish}) {
    SCOPED_TRACE(language == kRussian ? "Russian" : "English");
    strings_.SetLanguage(language);
    SystemDefaults system;
    FontChoice fonts(system);
    Settings settings;
    EditorWindow editor(strings_, fonts, settings);
    ASSERT_TRUE(editor.Open(shot, Rect{0, 0, 640, 480}, nullptr, nullptr));
    Settle();
    RECT client;
    GetClientRect(editor.Handle(), &client);
    const std::vector<HWND> controls = VisibleChildren(editor.Handle());
    EXPECT_GE(controls.size(), 29u);
    for (HWND control : controls) {
      EXPECT_TRUE(Contains(client, RectIn(control, editor.Handle()))) << Describe(control) << " leaves the window";
      EXPECT_EQ(Misfit(control), "");
    }
    SaveWindowPicture(editor.Handle(), editor.Handle(), std::string("editor-") + (language == kRussian ? "ru" : "en"));
    editor.HandOnAndClose();
    EXPECT_FALSE(editor.IsOpen());
  }
}

class TranslationTest : public ::testing::Test {
 protected:
  TranslationTest() : table_(GetModuleHandleW(nullptr)), strings_(table_) {}
  ResourceStringTable table_;
  Strings strings_;
};

TEST_F(TranslationTest, TheWarningWordAndTheRestOfItsLineReadAsOneLine) {
  PageHost host(Page::Main, strings_);
  for (LanguageId language : {kRussian, kEnglish}) {
    host.Translate(strings_, language);
    RECT warning = RectIn(host.Item(IDC_JPEG_WARNING), host.Dialog());
    RECT rest = RectIn(host.Item(IDC_JPEG_WARNING_LINE1), host.Dialog());
    EXPECT_GT(warning.right, warning.left);
    EXPECT_EQ(rest.left, warning.right);
    EXPECT_EQ(rest.top, warning.top);
  }
  // The page draws the warning word in red and the rest of the line as usual.
  for (auto [id, colour] : {std::pair{IDC_JPEG_WARNING, RGB(255, 0, 0)}, std::pair{IDC_JPEG_WARNING_LINE1,
      GetSysColor(COLOR_WINDOWTEXT)}}) {
    HWND label = host.Item(id);
    HDC dc = GetDC(label);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SendMessageW(host.Dialog(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
    EXPECT_EQ(GetTextColor(dc), colour) << id;
    ReleaseDC(label, dc);
  }
}

TEST_F(TranslationTest, EmptyThirdLinesInEnglishAndFullOnesInRussian) {
  PageHost autosave(Page::Autosave, strings_);
  PageHost series(Page::Series, strings_);
  for (LanguageId language : {kEnglish, kRussian}) {
    autosave.Translate(strings_, language);
    series.Translate(strings_, language);
    for (HWND label : {autosave.Item(IDC_AUTOSAVE_RENAME_NOTE_LINE2), series.Item(IDC_SERIES_NOTE_LINE4),
        series.Item(IDC_SERIES_RENAME_NOTE_LINE2)}) {
      EXPECT_EQ(TextOf(label).empty(), language == kEnglish) << Describe(label);
    }
  }
}

// A stand-in for the main window: the buttons, link, header and tabs that the translation names.
TEST_F(TranslationTest, CaptionsTabsHeaderAndFilterOfTheMainWindow) {
  PageHost host(Page::About, strings_);
  HWND parent = host.Dialog();
  auto make = [&](const wchar_t* className) {
    return CreateWindowExW(0, className, L"", WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  };
  InterfaceWindows windows;
  windows.viewButton = make(L"Button");
  windows.saveButton = make(L"Button");
  windows.aboutLink = make(L"Static");
  windows.headerBar = make(L"Static");
  windows.shownPage = MainPage::kSettings;
  windows.tabControl = make(WC_TABCONTROLW);
  for (int tab = 0; tab < 6; ++tab) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"");
    SendMessageW(windows.tabControl, TCM_INSERTITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
  }
  std::wstring filter;
  windows.settingsFileFilter = &filter;

  auto tabText = [&](int tab) {
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(windows.tabControl, TCM_GETITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    return ui::Narrow(text);
  };

  strings_.SetLanguage(kEnglish);
  TranslateProgramInterface(strings_, windows);
  EXPECT_EQ(ui::Narrow(TextOf(windows.viewButton)), "View");
  EXPECT_EQ(ui::Narrow(TextOf(windows.saveButton)), "Save");
  EXPECT_EQ(ui::Narrow(TextOf(windows.aboutLink)), "About...");
  EXPECT_EQ(ui::Narrow(TextOf(windows.headerBar)), "Tessellum - Settings");
  EXPECT_EQ(tabText(0), "Main");
  EXPECT_EQ(tabText(4), "Events and notices");
  EXPECT_EQ(tabText(5), "Continuous shooting");
  EXPECT_EQ(filter, std::wstring(L"Files INI\0*.ini\0\0", 17));

  strings_.SetLanguage(kRussian);
  TranslateProgramInterface(strings_, windows);
  EXPECT_EQ(ui::Narrow(TextOf(windows.viewButton)), "Увеличить");
  EXPECT_EQ(ui::Narrow(TextOf(windows.headerBar)), "Tessellum - Настройки программы");
  EXPECT_EQ(tabText(1), "Автосохранение");
  EXPECT_EQ(filter, std::wstring(L"Файлы INI\0*.ini\0\0", 17));
}

// The tray menu as the program builds it at each opening, in either language.
TEST_F(TranslationTest, TheTrayMenuInBothLanguages) {
  auto menuText = [](HMENU menu, UINT position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return ui::Narrow(text);
  };
  ui::MenuPictures pictures;
  strings_.SetLanguage(kEnglish);
  HMENU menu = BuildTrayMenu(strings_, 2, pictures, false, false);
  HMENU modes = GetSubMenu(menu, 1);
  EXPECT_EQ(menuText(menu, 0), "Settings");
  EXPECT_EQ(menuText(menu, 1), "Mode");
  EXPECT_EQ(menuText(menu, 3), "Edit an image…");
  EXPECT_EQ(menuText(menu, 4), "Edit the clipboard image");
  EXPECT_TRUE(GetMenuState(menu, IDM_TRAY_EDIT_CLIPBOARD, MF_BYCOMMAND) & MF_GRAYED) << "no picture to edit";
  EXPECT_EQ(menuText(menu, 5), "Pin the clipboard image");
  EXPECT_TRUE(GetMenuState(menu, IDM_TRAY_PIN_CLIPBOARD, MF_BYCOMMAND) & MF_GRAYED) << "no picture to pin";
  EXPECT_EQ(menuText(menu, 7), "About...");
  EXPECT_EQ(menuText(menu, 9), "Quit");
  EXPECT_EQ(menuText(modes, 0), "Preview");
  EXPECT_EQ(menuText(modes, 3), "Clipboard");
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), static_cast<UINT>(IDM_TRAY_SETTINGS));
  EXPECT_EQ(GetMenuDefaultItem(modes, FALSE, 0), static_cast<UINT>(IDM_TRAY_MODE0 + 2)) << "the mode in force";
  DestroyMenu(menu);

  strings_.SetLanguage(kRussian);
  menu = BuildTrayMenu(strings_, 0, pictures, false, false, true);
  modes = GetSubMenu(menu, 1);
  EXPECT_EQ(menuText(menu, 4), "Править картинку из буфера обмена");
  EXPECT_FALSE(GetMenuState(menu, IDM_TRAY_EDIT_CLIPBOARD, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_EQ(menuText(menu, 5), "Закрепить картинку из буфера обмена");
  EXPECT_FALSE(GetMenuState(menu, IDM_TRAY_PIN_CLIPBOARD, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_EQ(menuText(menu, 9), "Выход");
  EXPECT_EQ(menuText(modes, 0), "Предпросмотр");
  EXPECT_EQ(GetMenuDefaultItem(modes, FALSE, 0), static_cast<UINT>(IDM_TRAY_MODE0));
  DestroyMenu(menu);

  // While a shot waits for its delay, it can be cancelled from the top of the menu.
  strings_.SetLanguage(kEnglish);
  menu = BuildTrayMenu(strings_, 1, pictures, true, false);
  EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(IDM_TRAY_CANCEL_SHOT));
  EXPECT_EQ(menuText(menu, 0), "Cancel the shot");
  EXPECT_EQ(menuText(menu, 2), "Settings");
  EXPECT_EQ(menuText(menu, 3), "Mode");
  EXPECT_NE(GetSubMenu(menu, 3), nullptr);
  EXPECT_EQ(menuText(menu, GetMenuItemCount(menu) - 1), "Quit");
  DestroyMenu(menu);
  // While a series runs, it can be stopped from there.
  for (LanguageId language : {kEnglish, kRussian}) {
    strings_.SetLanguage(language);
    menu = BuildTrayMenu(strings_, 2, pictures, false, true);
    EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(IDM_TRAY_STOP_SERIES));
    EXPECT_EQ(menuText(menu, 0), language == kEnglish ? "Stop the series" : "Остановить серию");
    EXPECT_EQ(menuText(menu, 2), language == kEnglish ? "Settings" : "Настройки");
    EXPECT_NE(GetSubMenu(menu, 3), nullptr) << "the Mode submenu";
    DestroyMenu(menu);
  }
  strings_.SetLanguage(kRussian);
  menu = BuildCancelShotMenu(strings_);
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(IDM_TRAY_CANCEL_SHOT));
  EXPECT_EQ(menuText(menu, 0), "Отменить снимок");
  DestroyMenu(menu);
}

TEST_F(TranslationTest, TheAboutPageShowsTheVersionAndCopiesItsLink) {
  PageHost host(Page::About, strings_);
  EXPECT_EQ(ui::Narrow(TextOf(host.Item(IDC_ABOUT_VERSION))), "3.0.0");
  EXPECT_EQ(ui::Narrow(TextOf(host.Item(IDC_ABOUT_DATE))), BuildDateText(__DATE__));
  EXPECT_EQ(ui::Narrow(TextOf(host.Item(IDC_ABOUT_LINK))), kLicenceLink);

  SendMessageW(host.Dialog(), WM_COMMAND, IDM_ABOUT_LINK_COPY, 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  std::wstring copied(static_cast<const wchar_t*>(GlobalLock(data)));
  GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(ui::Narrow(copied), kLicenceLink);
}

}  // namespace
}  // namespace tessellum
