#include "inscription/win32/watermark_page.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

#include "capture/win32/dib.h"
#include "inscription/checkerboard.h"
#include "inscription/inscription.h"
#include "inscription/win32/inscription_drawing.h"
#include "output/win32/windows_clock.h"
#include "page_ids.h"
#include "resource.h"
#include "ui/text.h"

namespace tessellum {

namespace {

constexpr int kCentre = 6;
// The fields whose clicks compose the preview again: the inscription text and the font size.
constexpr int kClickedFields[] = {IDC_WATERMARK_TEXT, IDC_WATERMARK_SIZE};

}  // namespace

WatermarkPage::~WatermarkPage() {
  if (!dialog_ || !IsWindow(dialog_)) return;
  // The picture control only borrows the preview's bitmap, which goes with this object.
  SendDlgItemMessageW(dialog_, IDC_WATERMARK_PREVIEW, STM_SETIMAGE, IMAGE_BITMAP, 0);
  for (int id : kClickedFields) RemoveWindowSubclass(GetDlgItem(dialog_, id), &WatermarkPage::FieldProc, 0);
}

LRESULT CALLBACK WatermarkPage::FieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self) {
  const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  // A click in the text or the size refreshes the stamp, as a change does; edits tell no click.
  if (message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK) {
    reinterpret_cast<WatermarkPage*>(self)->RefreshInscriptionIfShown();
  }
  return result;
}

bool WatermarkPage::Attach(SettingsPage& page, SettingsReader readSettings, TimeSeparator timeSeparator) {
  page_ = &page;
  dialog_ = page.Handle();
  readSettings_ = std::move(readSettings);
  timeSeparator_ = std::move(timeSeparator);
  for (int id : kClickedFields) {
    SetWindowSubclass(GetDlgItem(dialog_, id), &WatermarkPage::FieldProc, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  customColours_.fill(RGB(255, 255, 255));
  // 24 bits: the picture control shows it as it is, with no alpha channel to misread.
  // As large as the box the page gives it, which grows with the DPI.
  SIZE size = kPreviewSize;
  RECT box;
  if (HWND picture = GetDlgItem(dialog_, IDC_WATERMARK_PREVIEW); picture && GetWindowRect(picture, &box)) {
    size = {box.right - box.left, box.bottom - box.top};
  }
  preview_ = NewDibImage(size.cx, size.cy, 24, {});
  auto* pixels = dynamic_cast<DibSectionPixels*>(preview_.Storage());
  if (!pixels) return false;
  PaintCheckerboard(preview_);
  SendDlgItemMessageW(dialog_, IDC_WATERMARK_PREVIEW, STM_SETIMAGE, IMAGE_BITMAP,
                      reinterpret_cast<LPARAM>(pixels->Bitmap()));
  return true;
}

bool WatermarkPage::OnCommand(int id, int code) {
  if (!dialog_) return false;
  const bool clicked = code == BN_CLICKED;
  const bool editEvent = code == EN_CHANGE || code == EN_SETFOCUS || code == EN_KILLFOCUS;
  switch (id) {
    case IDC_WATERMARK_DATE_TIME_FORMAT:
    case IDC_WATERMARK_FONT:
      if (code == CBN_SELCHANGE) RefreshInscriptionIfShown();
      return true;
    case IDC_WATERMARK_TEXT:
      if (editEvent) RefreshInscriptionIfShown();
      return true;
    case IDC_WATERMARK_SIZE:
      if (editEvent) RefreshInscriptionIfShown();
      return true;
    case IDC_WATERMARK_PREVIEW:
      if (code == STN_CLICKED || code == STN_DBLCLK) RefreshInscriptionIfShown();
      return true;
    case IDC_WATERMARK_BOLD:
    case IDC_WATERMARK_ITALIC:
    case IDC_WATERMARK_UNDERLINE:
    case IDC_WATERMARK_STRIKEOUT:
      if (clicked) RefreshInscriptionIfShown();
      return true;
    case IDC_WATERMARK_DATE_TIME:
    case IDC_WATERMARK_BACKGROUND:
      if (clicked) RefreshInscriptionIfShown();
      return true;
    case IDC_WATERMARK_FONT_COLOUR:
    case IDC_WATERMARK_BACKGROUND_COLOUR:
      if (clicked) ChooseSwatchColour(id);
      return true;
    default:
      return false;
  }
}

void WatermarkPage::RefreshInscriptionIfShown() {
  if (IsWindowVisible(GetAncestor(dialog_, GA_ROOT))) RefreshInscription();
}

void WatermarkPage::RefreshInscription() {
  if (!dialog_ || preview_.Empty()) return;
  const Settings settings = readSettings_();
  WindowsClock clock;
  const std::string text = ComposeInscription(settings, clock.Now(), timeSeparator_());
  SetDlgItemTextW(dialog_, IDC_WATERMARK_COMPOSED, ui::Widen(text).c_str());

  PaintCheckerboard(preview_);
  // Always the centre, margins ignored, whatever position the shots use.
  IncludeInscription(preview_, kCentre, text, ComposeFont(settings), settings.InscriptionTransporent,
                     settings.InscriptionBackGroundColor, 0, 0);
  if (HWND picture = GetDlgItem(dialog_, IDC_WATERMARK_PREVIEW)) InvalidateRect(picture, nullptr, FALSE);
}

void WatermarkPage::ShowFontList(const std::vector<std::string>& sortedFonts) {
  HWND fonts = GetDlgItem(dialog_, IDC_WATERMARK_FONT);
  if (!fonts) return;
  SendMessageW(fonts, CB_RESETCONTENT, 0, 0);
  for (const std::string& font : sortedFonts) {
    SendMessageW(fonts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ui::Widen(font).c_str()));
  }
}

void WatermarkPage::ChooseSwatchColour(int swatchId) {
  HWND swatch = GetDlgItem(dialog_, swatchId);
  // The click arrives once the button is up; it is shown pressed while the dialog is open.
  SendMessageW(swatch, BM_SETSTATE, TRUE, 0);
  CHOOSECOLORW dialog{sizeof dialog};
  dialog.hwndOwner = GetAncestor(dialog_, GA_ROOT);
  dialog.rgbResult = lastChosenColour_;
  dialog.lpCustColors = customColours_.data();
  dialog.Flags = CC_RGBINIT;
  const bool chosen = ChooseColorW(&dialog);
  SendMessageW(swatch, BM_SETSTATE, FALSE, 0);
  if (!chosen) return;
  lastChosenColour_ = dialog.rgbResult;
  page_->SetSwatchColour(swatchId, dialog.rgbResult);
  // The page's owner takes the new colour into the settings before the preview composes with it.
  SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(swatchId, PAGE_SWATCH_CHOSEN), reinterpret_cast<LPARAM>(swatch));
  RefreshInscription();
}

}  // namespace tessellum
