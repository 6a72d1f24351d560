/*
 * Keeps a page's colours and fonts in maps keyed by control id and applies the colours when
 * Windows asks for them while painting. WM_INITDIALOG builds the index behind Control and then
 * sets up the hooked-in looks, which later get the first chance to measure and draw items.
 * Commands and slider moves are passed on through ReflectCommand and reported as unhandled.
 */
#include "ui/settings_page.h"

#include "resource.h"

namespace tessellum {

SettingsPage::~SettingsPage() {
  HWND dialog = Handle();
  HFONT dialogFont = dialog ? reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)) : nullptr;
  for (const auto& [id, font] : styleFonts_) {
    // The control may still be using the font about to be deleted, so it goes back to the dialog's
    // own font first.
    if (dialog) SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), FALSE);
    DeleteObject(font);
  }
}

void SettingsPage::SetSwatchColour(int controlId, COLORREF colour) {
  // The colour is kept even when the control does not exist yet, since DrawSwatch reads it from
  // the map.
  swatches_[controlId] = colour;
  // DrawSwatch fills the whole item, so the background need not be erased; a label does ask for
  // that.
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
  // The index is filled at WM_INITDIALOG; before that, every id gives null.
  auto found = controls_.find(controlId);
  return found == controls_.end() ? nullptr : found->second;
}

void SettingsPage::OnInitDialog() {
  HWND dialog = Handle();
  // The pages make all their controls from their templates, so the index is complete from here on.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // When several controls share an id, emplace keeps the first one met.
    controls_.emplace(GetDlgCtrlID(child), child);
  }
  // The looks come after the index, so that their Init can use Control.
  for (const auto& look : looks_) look->Init(*this);
}

void SettingsPage::SetCaptionStyle(int controlId, LONG weight, bool italic, bool underline, bool strikeOut) {
  HWND dialog = Handle();
  HWND control = GetDlgItem(dialog, controlId);
  if (!control) return;
  LOGFONTW font{};
  // Starting from the dialog's font keeps its face and height, so the dialog has to exist by now.
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
  font.lfWeight = weight;
  font.lfItalic = italic;
  font.lfUnderline = underline;
  font.lfStrikeOut = strikeOut;
  HFONT handle = CreateFontIndirectW(&font);
  // The control does not own the font it is given; the map holds it for the destructor to delete.
  styleFonts_[controlId] = handle;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
}

void SettingsPage::DrawSwatch(const DRAWITEMSTRUCT& item) const {
  RECT rect = item.rcItem;
  HDC dc = item.hDC;
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  bool disabled = item.itemState & ODS_DISABLED;
  bool pressed = item.itemState & ODS_SELECTED;
  // Raised while it can be clicked, pressed in while held, sunken and flat while disabled.
  UINT edge = disabled ? EDGE_BUMP : pressed ? BDR_SUNKENINNER : EDGE_RAISED;
  // BF_ADJUST shrinks `rect` to the inside of the edge, so the colour filled in next leaves the
  // edge visible.
  DrawEdge(dc, &rect, edge, BF_RECT | BF_ADJUST);
  HBRUSH colour = CreateSolidBrush(SwatchColour(static_cast<int>(item.CtlID)));
  FillRect(dc, &rect, colour);
  DeleteObject(colour);
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    // Taken from the item again, because `rect` has been shrunk by now.
    RECT focus = item.rcItem;
    InflateRect(&focus, -1, -1);
    DrawFocusRect(dc, &focus);
  }
}

INT_PTR SettingsPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // List and combo boxes can ask for this while they are being created, before WM_INITDIALOG,
      // so a Measure must not count on Init having run.
      for (const auto& look : looks_) {
        if (look->Measure(*this, item)) return TRUE;
      }
      return FALSE;
    }
    case WM_INITDIALOG:
      OnInitDialog();
      return FALSE;  // a page is created hidden; the host decides where the focus goes
    case WM_CTLCOLORSTATIC: {
      auto it = labelColours_.find(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
      // A label without a colour of its own is left to the dialog's default colours.
      if (it == labelColours_.end()) return FALSE;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, it->second);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      // The brush is the answer to this message. It belongs to the system, so nobody deletes it.
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      for (const auto& look : looks_) {
        // Looks are asked in the order they were added, and the first to return true ends the
        // search, even for a swatch's id.
        if (look->Draw(*this, item)) return TRUE;
      }
      if (swatchIds_.count(static_cast<int>(item.CtlID))) {
        DrawSwatch(item);
        return TRUE;
      }
      return FALSE;
    }
    case WM_COMMAND:
      // What a control means for the program is the pages' owner's business.
      ReflectCommand(LOWORD(wParam), HIWORD(wParam));
      return FALSE;
    // `lParam` is the slider's window; it is null when the message comes from a window's own
    // scroll bar, which is not passed on.
    case WM_HSCROLL:
      // A slider tells its moves to its page; the owner hears them as a command of the slider.
      if (lParam) ReflectCommand(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), PAGE_TRACKBAR_MOVED);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace tessellum
