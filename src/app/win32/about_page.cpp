/*
 * Fills the About page and makes a plain label act as a link, with a hand cursor and a menu that
 * opens or copies the address. A click and a context menu request both end in ShowLinkMenu, which
 * carries out the choice itself. The name and the link use fonts derived from the dialog's own,
 * made in OnInitDialog and released by the destructor. Messages not consumed here go on to
 * SettingsPage.
 */
#include "app/win32/about_page.h"

#include <shellapi.h>

#include <cstring>
#include <string>

#include "app/about.h"
#include "lang/translation.h"
#include "lang/win32/translate.h"
#include "resource.h"
#include "ui/text.h"

namespace tessellum {
namespace {

constexpr COLORREF kLinkColour = RGB(0, 102, 204);

// The caller owns the font returned. Scaling keeps the sign of lfHeight, which tells character
// height from cell height: -12 at 150 percent becomes -18.
HFONT DerivedFont(HWND dialog, LONG weight, int heightPercent, BYTE underline) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
  font.lfWeight = weight;
  font.lfHeight = font.lfHeight * heightPercent / 100;
  font.lfUnderline = underline;
  return CreateFontIndirectW(&font);
}

}  // namespace

// A control does not own the font it was given, so while the window exists both labels go back to
// the dialog's font before theirs are deleted.
AboutPage::~AboutPage() {
  if (HWND dialog = Handle()) {
    auto dialogFont = static_cast<WPARAM>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    SendDlgItemMessageW(dialog, IDC_ABOUT_NAME, WM_SETFONT, dialogFont, FALSE);
    SendDlgItemMessageW(dialog, IDC_ABOUT_LINK, WM_SETFONT, dialogFont, FALSE);
  }
  if (nameFont_) DeleteObject(nameFont_);
  if (linkFont_) DeleteObject(linkFont_);
}

void AboutPage::OnInitDialog() {
  HWND dialog = Handle();
  SetDlgItemTextW(dialog, IDC_ABOUT_VERSION, ui::Widen(kProgramVersion).c_str());
  SetDlgItemTextW(dialog, IDC_ABOUT_DATE, ui::Widen(BuildDateText(__DATE__)).c_str());
  SetDlgItemTextW(dialog, IDC_ABOUT_LICENCE, ui::Widen(kLicenceName).c_str());
  SetDlgItemTextW(dialog, IDC_ABOUT_LINK, ui::Widen(kLicenceLink).c_str());

  nameFont_ = DerivedFont(dialog, FW_BOLD, 150, FALSE);
  linkFont_ = DerivedFont(dialog, FW_NORMAL, 100, TRUE);
  SendDlgItemMessageW(dialog, IDC_ABOUT_NAME, WM_SETFONT, reinterpret_cast<WPARAM>(nameFont_), FALSE);
  SendDlgItemMessageW(dialog, IDC_ABOUT_LINK, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_), FALSE);
  SetLabelColour(IDC_ABOUT_LINK, kLinkColour);
  // The values are not translated, so nothing else sizes them to their texts.
  SizeLabelToText(GetDlgItem(dialog, IDC_ABOUT_LICENCE));
  SizeLabelToText(GetDlgItem(dialog, IDC_ABOUT_LINK));
}

// Both the rectangle and the point are in screen coordinates, so nothing is converted.
bool AboutPage::OverLink(POINT screenPoint) const {
  RECT link;
  GetWindowRect(GetDlgItem(Handle(), IDC_ABOUT_LINK), &link);
  return PtInRect(&link, screenPoint);
}

void AboutPage::ShowLinkMenu(POINT screenPoint) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, IDM_ABOUT_LINK_OPEN, L"");
  AppendMenuW(menu, MF_STRING, IDM_ABOUT_LINK_COPY, L"");
  TranslateMenu(strings_, menu, AboutLinkMenuTexts());
  // FALSE means the item is named by its command id, not by its position.
  SetMenuDefaultItem(menu, IDM_ABOUT_LINK_OPEN, FALSE);
  // TPM_RETURNCMD hands the choice back here instead of sending WM_COMMAND, so the menu can be
  // destroyed before the choice is acted on. A dismissed menu returns 0 and nothing happens.
  int command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y,
                               0, Handle(), nullptr);
  DestroyMenu(menu);
  if (command == IDM_ABOUT_LINK_OPEN) OpenLink();
  if (command == IDM_ABOUT_LINK_COPY) CopyLink();
}

void AboutPage::OpenLink() {
  ShellExecuteW(Handle(), L"open", ui::Widen(kLicenceLink).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void AboutPage::CopyLink() {
  std::wstring text = ui::Widen(kLicenceLink);
  // If another program holds the clipboard open, the copy is silently given up.
  if (!OpenClipboard(Handle())) return;
  EmptyClipboard();
  // Counts the terminating null, which CF_UNICODETEXT requires.
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds the memory belongs to the system; it is freed here only on
    // failure.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

INT_PTR AboutPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog();
      return SettingsPage::HandleMessage(message, wParam, lParam);
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == GetDlgItem(Handle(), IDC_ABOUT_LINK)) {
        HCURSOR hand = LoadCursorW(GetModuleHandleW(nullptr), L"CLICK");
        SetCursor(hand ? hand : LoadCursorW(nullptr, IDC_HAND));
        // A dialog procedure passes this message's result through DWLP_MSGRESULT; TRUE stops
        // further processing that would set another cursor.
        SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      break;
    case WM_CONTEXTMENU: {
      // The casts to short keep the sign: on a monitor left of the primary one, 0xFFF6 has to read
      // as -10, not 65526.
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (OverLink(at)) {
        ShowLinkMenu(at);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_ABOUT_LINK:
          if (HIWORD(wParam) == STN_CLICKED) {
            // STN_CLICKED carries no position, so the menu opens where the cursor is now.
            POINT at;
            GetCursorPos(&at);
            ShowLinkMenu(at);
            return TRUE;
          }
          break;
        case IDM_ABOUT_LINK_OPEN:
          OpenLink();
          return TRUE;
        case IDM_ABOUT_LINK_COPY:
          CopyLink();
          return TRUE;
      }
      break;
  }
  return SettingsPage::HandleMessage(message, wParam, lParam);
}

}  // namespace tessellum
