#include "lang/win32/language_look.h"

#include "resource.h"
#include "ui/dpi.h"

namespace tessellum {

LanguageLook::~LanguageLook() {
  for (HBITMAP picture : pictures_) {
    if (picture) DeleteObject(picture);
  }
}

void LanguageLook::Init(SettingsPage& page) {
  if (!GetDlgItem(page.Handle(), IDC_LANGUAGE)) return;
  for (int language = 0; language < 2; ++language) {
    pictures_[static_cast<size_t>(language)] = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), language == 0 ? L"LANGUAGE_0" : L"LANGUAGE_1", IMAGE_BITMAP, 0, 0, 0));
  }
}

bool LanguageLook::Measure(SettingsPage& page, MEASUREITEMSTRUCT& item) {
  if (item.CtlID != IDC_LANGUAGE) return false;
  // The language list's fixed item height, grown with the DPI so that its text is whole.
  item.itemHeight = static_cast<UINT>(ui::ScaleToDpi(16, ui::DpiOf(page.Handle())));
  return true;
}

bool LanguageLook::Draw(SettingsPage&, const DRAWITEMSTRUCT& item) {
  if (item.CtlID != IDC_LANGUAGE) return false;
  HDC dc = item.hDC;
  const bool selected = item.itemState & ODS_SELECTED;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID > 1) return true;  // no item: only the background
  int textLeft = item.rcItem.left + 10;
  if (HBITMAP picture = pictures_[item.itemID]) {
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
  return true;
}

}  // namespace tessellum
