#include "ui/settings_page.h"

#include "resource.h"
#include "ui/dpi.h"

namespace tessellum {
namespace {

constexpr COLORREF kWarningColour = RGB(255, 0, 0);
// The inscription preview is drawn at exactly this many pixels, whatever the dialog units give.
constexpr SIZE kPreviewSize{336, 48};

struct StyledCaption {
  int controlId;
  LONG weight;
  BYTE italic;
  BYTE underline;
  BYTE strikeOut;
};
// The style boxes show their captions in the style that each switches on.
constexpr StyledCaption kStyledCaptions[] = {
    {IDC_WATERMARK_BOLD, FW_BOLD, FALSE, FALSE, FALSE},
    {IDC_WATERMARK_ITALIC, FW_NORMAL, TRUE, FALSE, FALSE},
    {IDC_WATERMARK_UNDERLINE, FW_NORMAL, FALSE, TRUE, FALSE},
    {IDC_WATERMARK_STRIKEOUT, FW_NORMAL, FALSE, FALSE, TRUE},
};

constexpr int kNotePictures[] = {IDC_AFTER_SAVE_NOTE_IMAGE, IDC_SERIES_NOTE_IMAGE};
constexpr int kSwatches[] = {IDC_WATERMARK_FONT_COLOUR, IDC_WATERMARK_BACKGROUND_COLOUR};

}  // namespace

SettingsPage::~SettingsPage() {
  for (HBITMAP picture : languagePictures_) {
    if (picture) DeleteObject(picture);
  }
  HWND dialog = Handle();
  HFONT dialogFont = dialog ? reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)) : nullptr;
  for (const auto& [id, font] : styleFonts_) {
    if (dialog) SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), FALSE);
    DeleteObject(font);
  }
}

void SettingsPage::SetSwatchColour(int controlId, COLORREF colour) {
  swatches_[controlId] = colour;
  if (HWND swatch = GetDlgItem(Handle(), controlId)) InvalidateRect(swatch, nullptr, FALSE);
}

COLORREF SettingsPage::SwatchColour(int controlId) const {
  auto it = swatches_.find(controlId);
  return it == swatches_.end() ? RGB(0, 0, 0) : it->second;
}

void SettingsPage::SetLabelColour(int controlId, COLORREF colour) {
  labelColours_[controlId] = colour;
  if (HWND label = GetDlgItem(Handle(), controlId)) InvalidateRect(label, nullptr, TRUE);
}

HWND SettingsPage::Control(int controlId) const {
  auto found = controls_.find(controlId);
  return found == controls_.end() ? nullptr : found->second;
}

void SettingsPage::OnInitDialog() {
  HWND dialog = Handle();
  // The pages make all their controls from their templates, so the index is complete from here on.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    controls_.emplace(GetDlgCtrlID(child), child);
  }
  if (GetDlgItem(dialog, IDC_JPEG_WARNING)) SetLabelColour(IDC_JPEG_WARNING, kWarningColour);
  LOGFONTW base{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof base, &base);
  for (const StyledCaption& styled : kStyledCaptions) {
    HWND control = GetDlgItem(dialog, styled.controlId);
    if (!control) continue;
    LOGFONTW font = base;
    font.lfWeight = styled.weight;
    font.lfItalic = styled.italic;
    font.lfUnderline = styled.underline;
    font.lfStrikeOut = styled.strikeOut;
    HFONT handle = CreateFontIndirectW(&font);
    styleFonts_[styled.controlId] = handle;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
  }

  for (int id : kNotePictures) {
    if (HWND picture = GetDlgItem(dialog, id)) {
      HANDLE icon = LoadImageW(nullptr, IDI_INFORMATION, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                               GetSystemMetrics(SM_CYSMICON), LR_SHARED);
      SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
  }

  if (GetDlgItem(dialog, IDC_LANGUAGE)) {
    for (int language = 0; language < 2; ++language) {
      languagePictures_[static_cast<size_t>(language)] = static_cast<HBITMAP>(
          LoadImageW(GetModuleHandleW(nullptr), language == 0 ? L"LANGUAGE_0" : L"LANGUAGE_1", IMAGE_BITMAP, 0, 0, 0));
    }
  }

  if (HWND preview = GetDlgItem(dialog, IDC_WATERMARK_PREVIEW)) {
    const int dpi = ui::DpiOf(dialog);
    SetWindowPos(preview, nullptr, 0, 0, ui::ScaleToDpi(kPreviewSize.cx, dpi), ui::ScaleToDpi(kPreviewSize.cy, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void SettingsPage::DrawSwatch(const DRAWITEMSTRUCT& item) const {
  RECT rect = item.rcItem;
  HDC dc = item.hDC;
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  bool disabled = item.itemState & ODS_DISABLED;
  bool pressed = item.itemState & ODS_SELECTED;
  // Raised while it can be clicked, pressed in while held, sunken and flat while disabled.
  UINT edge = disabled ? EDGE_BUMP : pressed ? BDR_SUNKENINNER : EDGE_RAISED;
  DrawEdge(dc, &rect, edge, BF_RECT | BF_ADJUST);
  HBRUSH colour = CreateSolidBrush(SwatchColour(static_cast<int>(item.CtlID)));
  FillRect(dc, &rect, colour);
  DeleteObject(colour);
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -1, -1);
    DrawFocusRect(dc, &focus);
  }
}

void SettingsPage::DrawLanguageItem(const DRAWITEMSTRUCT& item) const {
  HDC dc = item.hDC;
  const bool selected = item.itemState & ODS_SELECTED;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID > 1) return;  // no item: only the background
  int textLeft = item.rcItem.left + 10;
  if (HBITMAP picture = languagePictures_[item.itemID]) {
    BITMAP size{};
    GetObjectW(picture, sizeof size, &size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    BitBlt(dc, item.rcItem.left + 4, item.rcItem.top + 1, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    textLeft += size.bmWidth;
  }
  wchar_t text[64] = {};
  SendMessageW(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  TextOutW(dc, textLeft, item.rcItem.top, text, lstrlenW(text));
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &item.rcItem);
}

INT_PTR SettingsPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item.CtlID != IDC_LANGUAGE) return FALSE;
      // The language list's fixed item height, grown with the DPI so that its text is whole.
      item.itemHeight = static_cast<UINT>(ui::ScaleToDpi(16, ui::DpiOf(Handle())));
      return TRUE;
    }
    case WM_INITDIALOG:
      OnInitDialog();
      return FALSE;  // a page is created hidden; the host decides where the focus goes
    case WM_CTLCOLORSTATIC: {
      auto it = labelColours_.find(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
      if (it == labelColours_.end()) return FALSE;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, it->second);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID == IDC_LANGUAGE) {
        DrawLanguageItem(item);
        return TRUE;
      }
      for (int id : kSwatches) {
        if (static_cast<int>(item.CtlID) == id) {
          DrawSwatch(item);
          return TRUE;
        }
      }
      return FALSE;
    }
    case WM_COMMAND:
      // What a control means for the program is the pages' owner's business.
      ReflectCommand(LOWORD(wParam), HIWORD(wParam));
      return FALSE;
    case WM_HSCROLL:
      // A slider tells its moves to its page; the owner hears them as a command of the slider.
      if (lParam) ReflectCommand(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), PAGE_TRACKBAR_MOVED);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace tessellum
