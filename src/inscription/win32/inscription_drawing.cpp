/*
 * Draws a line of text into an image's pixels with GDI. GDI needs a bitmap to draw on, so an image
 * without a DIB section is copied into one, drawn there and copied back. The font must be selected
 * before the text is measured, because the measured extent decides both the position and the box
 * that is drawn.
 */
#include "inscription/win32/inscription_drawing.h"

#include <cstring>

#include "capture/win32/dib.h"
#include "ui/text.h"

namespace tessellum {

HFONT CreateInscriptionFont(const InscriptionFont& font) {
  HDC screen = GetDC(nullptr);
  // A negative height asks CreateFontW for the character height without internal leading. At 96
  // dots per inch, 10 points give -13.
  int height = -MulDiv(font.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline,
                     font.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, ui::Widen(font.name).c_str());
}

SIZE MeasureInscription(HDC dc, const std::string& text) {
  std::wstring wide = ui::Widen(text);
  RECT extent{0, 0, 0, 0};
  // With DT_CALCRECT nothing is drawn; the call only stores the text's size in `extent`.
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
  return {extent.right - extent.left, extent.bottom - extent.top};
}


bool IncludeInscription(Image& image, int position, const std::string& text, const InscriptionFont& font,
                        bool transparent, int backgroundColour, int marginX, int marginY) {
  if (text.empty() || image.Empty()) return false;
  // A shot's pixels are normally a DIB section already; anything else is drawn through a copy.
  Image copy;
  auto* pixels = dynamic_cast<DibSectionPixels*>(image.Storage());
  if (!pixels) {
    copy = NewDibImage(image.Width(), image.Height(), image.BitsPerPixel(), image.Palette());
    pixels = dynamic_cast<DibSectionPixels*>(copy.Storage());
    if (!pixels) return false;
    std::memcpy(copy.Bits().data(), image.Bits().data(), image.SizeInBytes());
  }

  HDC dc = CreateCompatibleDC(nullptr);
  // The device context's own bitmap and font are kept so that they can be put back before the
  // clean-up.
  HGDIOBJ previousBitmap = SelectObject(dc, pixels->Bitmap());
  HFONT gdiFont = CreateInscriptionFont(font);
  HGDIOBJ previousFont = SelectObject(dc, gdiFont);

  SIZE extent = MeasureInscription(dc, text);
  Point at = InscriptionPosition(position, image.Width(), image.Height(), extent.cx, extent.cy,
                                 marginX, marginY);
  SetTextColor(dc, static_cast<COLORREF>(font.colour));
  SetBkColor(dc, static_cast<COLORREF>(backgroundColour));
  SetBkMode(dc, transparent ? TRANSPARENT : OPAQUE);
  std::wstring wide = ui::Widen(text);
  RECT box{at.x, at.y, at.x + extent.cx, at.y + extent.cy};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
            DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX | DT_NOCLIP | DT_LEFT | DT_TOP);
  // GDI may batch its calls, so the drawing must be finished before the pixel memory is read
  // directly.
  GdiFlush();

  // A font cannot be deleted properly while it is selected. The bitmap is only deselected, since
  // it belongs to the image's storage.
  SelectObject(dc, previousFont);
  DeleteObject(gdiFont);
  SelectObject(dc, previousBitmap);
  DeleteDC(dc);
  // `copy` is still empty when the drawing went straight into the image, and then there is nothing
  // to bring back.
  if (!copy.Empty()) std::memcpy(image.Bits().data(), copy.Bits().data(), image.SizeInBytes());
  return true;
}

}  // namespace tessellum
