#include "inscription/win32/watermark_look.h"

#include "inscription/win32/watermark_page.h"
#include "resource.h"
#include "ui/dpi.h"

namespace tessellum {
namespace {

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

constexpr int kSwatches[] = {IDC_WATERMARK_FONT_COLOUR, IDC_WATERMARK_BACKGROUND_COLOUR};

}  // namespace

void WatermarkLook::Init(SettingsPage& page) {
  for (const StyledCaption& styled : kStyledCaptions) {
    page.SetCaptionStyle(styled.controlId, styled.weight, styled.italic, styled.underline, styled.strikeOut);
  }
  for (int id : kSwatches) page.AddSwatch(id);
  // The inscription preview is drawn at exactly this many pixels, whatever the dialog units give.
  if (HWND preview = GetDlgItem(page.Handle(), IDC_WATERMARK_PREVIEW)) {
    const int dpi = ui::DpiOf(page.Handle());
    const SIZE size = WatermarkPage::kPreviewSize;
    SetWindowPos(preview, nullptr, 0, 0, ui::ScaleToDpi(size.cx, dpi), ui::ScaleToDpi(size.cy, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace tessellum
