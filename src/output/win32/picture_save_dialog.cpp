#include "output/win32/picture_save_dialog.h"

#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <vector>

#include "capture/monitors.h"
#include "capture/win32/preview_picture.h"
#include "ui/dialog_position.h"
#include "ui/text.h"
#include "ui/window.h"

namespace tessellum {

namespace {

// Pairs of text and pattern, each ended by a zero, the list by a second one.
constexpr wchar_t kFilter[] =
    L"Windows Bitmap (*.bmp)\0*.bmp\0"
    L"JPEG Image File (*.jpg)\0*.jpg\0"
    L"PNG Image File (*.png)\0*.png\0"
    L"TIFF Image File (*.tif)\0*.tif\0";

// Long paths fit: the dialog fails rather than cut a name that does not.
constexpr std::size_t kNameCapacity = 32768;

// The pane's width in dialog units; its height is that of the system's controls beside it.
constexpr short kPaneWidth = 160;
constexpr short kGap = 6;  // dialog units
// Narrower than this (dialog units), the picture would be too small to tell anything by.
constexpr int kSmallestPaneWidth = 60;
constexpr int kGapPixels = 8;

// The dialog that the system's save dialog takes as a child: the area marked stc32 is where the
// system puts its own controls, and the picture pane lies to the right of it. Built in memory,
// as a dialog template laid out in WORDs, every item on a DWORD boundary.
class PaneTemplate {
 public:
  PaneTemplate() {
    Put(DS_3DLOOK | DS_CONTROL | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
    Put(0);  // extended style
    words_.push_back(2);  // items
    // No height of its own: the system adds the height of its controls.
    words_.insert(words_.end(), {0, 0, static_cast<WORD>(kPaneWidth + 2 * kGap), 0});
    words_.insert(words_.end(), {0, 0, 0});  // no menu, the default class, no title
    // Laid out with no size: the system widens it to hold its own controls and moves what lies
    // right of it along.
    Item(stc32, 0, 0, 0, 0);
    Item(kSavePreviewControlId, kGap, 0, kPaneWidth, 0);
  }
  const DLGTEMPLATE* Get() { return reinterpret_cast<const DLGTEMPLATE*>(Aligned()); }

 private:
  void Put(DWORD value) { words_.insert(words_.end(), {LOWORD(value), HIWORD(value)}); }
  // A static control without text.
  void Item(int id, short x, short y, short width, short height) {
    if (words_.size() % 2) words_.push_back(0);
    Put(WS_CHILD | WS_VISIBLE | SS_LEFT);
    Put(0);
    words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(width),
                                 static_cast<WORD>(height), static_cast<WORD>(id)});
    words_.insert(words_.end(), {0xFFFF, 0x0082, 0, 0});  // the static class, no text, no data
  }
  // The words in memory that starts on a DWORD boundary, as the system needs.
  const DWORD* Aligned() {
    dwords_.assign((words_.size() + 1) / 2, 0);
    std::copy(words_.begin(), words_.end(), reinterpret_cast<WORD*>(dwords_.data()));
    return dwords_.data();
  }

  std::vector<WORD> words_;
  std::vector<DWORD> dwords_;
};

// What the hook needs, for as long as the dialog is open.
struct Pane {
  PreviewPicture picture;
  const Image& shot;
  HWND owner = nullptr;
  // Once placed, the pane keeps its width and its distances from the right and bottom edges.
  bool placed = false;
  int width = 0;
  int rightGap = 0;
  int bottomGap = 0;
};

RECT ClientRectOf(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

// A dialog wider than most of its monitor gives up the excess, which the preview pane loses. The
// system does not narrow the child that holds the pane while the dialog is being set up (later it
// keeps it as wide as the dialog): that is done here, so that nothing of the child lies beyond the
// dialog's edge and the pane can follow the edge when the user resizes the dialog.
void KeepWithinMonitor(HWND dialog, HWND child, HWND owner) {
  RECT rect;
  GetWindowRect(dialog, &rect);
  const int widest = WidestDialog(ui::DialogWorkArea(owner));
  if (rect.right - rect.left <= widest) return;
  SetWindowPos(dialog, nullptr, 0, 0, widest, rect.bottom - rect.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT inner = ui::RectInParent(child);
  const RECT shown = ClientRectOf(dialog);
  if (inner.right <= shown.right) return;
  SetWindowPos(child, nullptr, 0, 0, shown.right - inner.left, inner.bottom - inner.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// When the dialog opens: the room right of the system's controls, down to their bottom, as far
// as the dialog shows it. Where the system's controls leave too little room (a high DPI on a small
// monitor), no pane is shown: the picture is not squeezed into a sliver.
void PlaceBesideControls(HWND child, Pane& pane) {
  HWND control = GetDlgItem(child, kSavePreviewControlId);
  HWND area = GetDlgItem(child, stc32);
  if (!control || !area) return;
  const RECT standard = ui::RectInParent(area);
  const RECT client = ClientRectOf(child);
  RECT shown = ClientRectOf(GetParent(child));
  MapWindowPoints(GetParent(child), child, reinterpret_cast<POINT*>(&shown), 2);
  const int left = standard.right + kGapPixels;
  const int top = standard.top + kGapPixels;
  const int right = std::min(client.right, shown.right) - kGapPixels;
  const int bottom = std::min(standard.bottom, shown.bottom) - kGapPixels;
  RECT smallest{0, 0, kSmallestPaneWidth, 0};
  MapDialogRect(child, &smallest);
  if (right - left < smallest.right || bottom <= top) {
    ShowWindow(control, SW_HIDE);
    return;
  }
  MoveWindow(control, left, top, right - left, bottom - top, TRUE);
  pane.placed = true;
  pane.width = right - left;
  pane.rightGap = client.right - right;
  pane.bottomGap = client.bottom - bottom;
}

// When the user resizes the dialog, the system stretches its own controls by the change in width;
// the pane moves along by as much and takes the change in height.
void FollowResize(HWND child, const Pane& pane) {
  HWND control = GetDlgItem(child, kSavePreviewControlId);
  if (!control || !pane.placed) return;
  const RECT bounds = ui::RectInParent(control);
  const RECT client = ClientRectOf(child);
  const int left = client.right - pane.rightGap - pane.width;
  const int bottom = client.bottom - pane.bottomGap;
  if (bottom <= bounds.top) return;
  MoveWindow(control, left, bounds.top, pane.width, bottom - bounds.top, TRUE);
}

// Posted to the child dialog once the dialog is up: the keyboard focus goes to the file name.
constexpr UINT kFocusFileName = WM_APP + 1;

// The file name field with its text selected, as in every save dialog: a name typed at once
// replaces it, and never changes the list of types (whose choice is the saved format).
void FocusFileName(HWND dialog) {
  if (HWND combo = GetDlgItem(dialog, cmb13); combo && IsWindowVisible(combo)) {
    SetFocus(combo);
    SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  } else if (HWND edit = GetDlgItem(dialog, edt1)) {
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
  }
}

// The hook of the child dialog: it attaches the picture, keeps the pane in place and puts the
// focus on the file name.
UINT_PTR CALLBACK PaneHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
  auto* pane = reinterpret_cast<Pane*>(GetWindowLongPtrW(child, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      pane = reinterpret_cast<Pane*>(reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData);
      SetWindowLongPtrW(child, DWLP_USER, reinterpret_cast<LONG_PTR>(pane));
      pane->picture.Attach(GetDlgItem(child, kSavePreviewControlId), pane->shot);
      return TRUE;
    case WM_SIZE:
      if (pane) FollowResize(child, *pane);
      return 0;
    case WM_NOTIFY:
      if (pane && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
        KeepWithinMonitor(GetParent(child), child, pane->owner);
        PlaceBesideControls(child, *pane);
        ui::PlaceDialog(GetParent(child), pane->owner);
        // After the dialog's own choice of focus, which follows this notification.
        PostMessageW(child, kFocusFileName, 0, 0);
      }
      return 0;
    case kFocusFileName:
      FocusFileName(GetParent(child));
      return 0;
    default:
      return 0;
  }
}

}  // namespace

std::optional<SaveDialogChoice> WindowsPictureSaveDialog::Run(const std::string& fileName, int filterIndex,
                                                              const Image& shot) {
  std::vector<wchar_t> name(kNameCapacity, L'\0');
  const std::wstring initial = ui::Widen(fileName);
  if (initial.size() < name.size()) std::copy(initial.begin(), initial.end(), name.begin());

  PaneTemplate paneTemplate;
  Pane pane{{}, shot, owner_.Handle()};

  OPENFILENAMEW dialog{sizeof dialog};
  dialog.hwndOwner = owner_.Handle();
  dialog.lpstrFilter = kFilter;
  dialog.nFilterIndex = static_cast<DWORD>(filterIndex);
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_ENABLESIZING | OFN_ENABLEHOOK |
                 OFN_ENABLETEMPLATEHANDLE;
  // With a template handle the instance field carries the template itself.
  dialog.hInstance = reinterpret_cast<HINSTANCE>(const_cast<DLGTEMPLATE*>(paneTemplate.Get()));
  dialog.lpfnHook = PaneHook;
  dialog.lCustData = reinterpret_cast<LPARAM>(&pane);
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return SaveDialogChoice{ui::Narrow(name.data()), static_cast<int>(dialog.nFilterIndex)};
}

}  // namespace tessellum
