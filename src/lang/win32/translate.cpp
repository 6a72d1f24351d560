#include "lang/win32/translate.h"

#include <commctrl.h>

#include "lang/text_ids.h"
#include "ui/text.h"
#include "ui/window.h"

namespace tessellum {
namespace {

void SetText(HWND control, const std::string& text) {
  if (control) SetWindowTextW(control, ui::Widen(text).c_str());
}

bool IsTextLabel(HWND control) {
  wchar_t className[16] = {};
  GetClassNameW(control, className, 16);
  if (lstrcmpiW(className, L"Static") != 0) return false;
  LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
  return type == SS_LEFT || type == SS_LEFTNOWORDWRAP || type == SS_CENTER || type == SS_RIGHT ||
         type == SS_SIMPLE;
}

// Empties the list and adds the items again; CB_ messages sent by the program notify nobody, so
// the list's selection handler does not run.
void RefillList(const Strings& strings, HWND list, std::span<const int> itemTextIds) {
  if (!list) return;
  LRESULT selected = SendMessageW(list, CB_GETCURSEL, 0, 0);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (int id : itemTextIds) {
    std::wstring item = ui::Widen(strings.Lookup(id));
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void TranslatePage(const Strings& strings, Page page, HWND dialog) {
  for (const Caption& caption : PageCaptions(page)) {
    SetText(GetDlgItem(dialog, caption.controlId), strings.Lookup(caption.textId));
  }
  for (const TranslatedList& list : TranslatedLists()) {
    if (list.page == page) RefillList(strings, GetDlgItem(dialog, list.controlId), list.itemTextIds);
  }
  for (const Caption& caption : PageCaptions(page)) {
    HWND control = GetDlgItem(dialog, caption.controlId);
    if (control && IsTextLabel(control)) SizeLabelToText(control);
  }
  for (const FollowingLabel& label : FollowingLabels()) {
    if (label.page != page) continue;
    HWND follower = GetDlgItem(dialog, label.labelId);
    HWND leader = GetDlgItem(dialog, label.leaderId);
    if (!follower || !leader) continue;
    RECT leaderRect = ui::RectInParent(leader);
    RECT followerRect = ui::RectInParent(follower);
    SetWindowPos(follower, nullptr, leaderRect.right, followerRect.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Group boxes and labels that shrank leave their old text behind unless the page repaints.
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace

void SizeLabelToText(HWND label) {
  int length = GetWindowTextLengthW(label);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));

  RECT current = ui::RectInParent(label);
  SIZE size{0, current.bottom - current.top};
  if (!text.empty()) {
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    UINT flags = DT_CALCRECT | DT_EXPANDTABS;
    if (GetWindowLongPtrW(label, GWL_STYLE) & SS_NOPREFIX) flags |= DT_NOPREFIX;
    RECT extent{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), length, &extent, flags);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    size = {extent.right, extent.bottom};
  }
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TranslateMenu(const Strings& strings, HMENU menu, std::span<const MenuText> texts) {
  if (!menu) return;
  int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) continue;
    for (const MenuText& item : texts) {
      if (static_cast<UINT>(item.commandId) != info.wID) continue;
      std::wstring text = ui::Widen(strings.Lookup(item.textId));
      MENUITEMINFOW change{sizeof change};
      change.fMask = MIIM_STRING;
      change.dwTypeData = text.data();
      SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &change);
    }
    if (info.hSubMenu) TranslateMenu(strings, info.hSubMenu, texts);
  }
}

std::wstring FileDialogFilter(std::string_view barSeparated) {
  std::wstring filter = ui::Widen(barSeparated);
  for (wchar_t& c : filter) {
    if (c == L'|') c = L'\0';
  }
  filter.push_back(L'\0');
  filter.push_back(L'\0');
  return filter;
}

void TranslateProgramInterface(const Strings& strings, const InterfaceWindows& windows) {
  for (Page page : kAllPages) {
    HWND dialog = windows.pages[static_cast<size_t>(page)];
    if (dialog) TranslatePage(strings, page, dialog);
  }

  SetText(windows.viewButton, strings.Lookup(kTextViewButton));
  SetText(windows.saveButton, strings.Lookup(kTextSaveButton));
  SetText(windows.aboutLink, strings.Lookup(kTextAboutLink));
  SetText(windows.headerBar, HeaderCaption(strings, windows.shownPage));
  if (windows.tabControl) {
    for (size_t tab = 0; tab < kTabTexts.size(); ++tab) {
      std::wstring text = ui::Widen(strings.Lookup(kTabTexts[tab]));
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = text.data();
      SendMessageW(windows.tabControl, TCM_SETITEMW, tab, reinterpret_cast<LPARAM>(&item));
    }
  }
  if (windows.settingsFileFilter) {
    *windows.settingsFileFilter = FileDialogFilter(strings.Lookup(kTextSettingsFileFilter));
  }
}

}  // namespace tessellum
