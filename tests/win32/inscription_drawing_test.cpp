// The inscription drawn with GDI onto a shot's pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "capture/win32/dib.h"
#include "inscription/win32/inscription_drawing.h"

namespace tessellum {
namespace {

COLORREF PixelAt(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Row(y) + x * 4;
  return RGB(p[2], p[1], p[0]);
}

Image WhiteImage(int width, int height) {
  Image image = NewDibImage(width, height, 32, {});
  std::memset(image.Bits().data(), 0xFF, image.SizeInBytes());
  return image;
}

InscriptionFont Font() {
  InscriptionFont font;
  font.name = "Tahoma";
  font.pointSize = 10;
  font.colour = 0;  // black
  return font;
}

TEST(InscriptionDrawing, AnOpaqueBoxFillsTheTextCellAtItsPlace) {
  Image image = WhiteImage(300, 80);
  ASSERT_TRUE(IncludeInscription(image, 3, "  Text example", Font(), false, RGB(255, 0, 0), 15, 15));

  // Measure as the drawing does, to know where the box must stand (right-bottom corner).
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateInscriptionFont(Font());
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent = MeasureInscription(dc, "  Text example");
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  ASSERT_GT(extent.cx, 0);

  const int left = 300 - 15 - extent.cx;
  const int top = 80 - 15 - extent.cy;
  EXPECT_EQ(PixelAt(image, left, top), RGB(255, 0, 0));  // the leading blanks show the box
  EXPECT_EQ(PixelAt(image, left + extent.cx - 1, top + extent.cy - 1), RGB(255, 0, 0));
  EXPECT_EQ(PixelAt(image, left - 1, top), RGB(255, 255, 255));
  EXPECT_EQ(PixelAt(image, left + extent.cx, top + extent.cy), RGB(255, 255, 255));
  int black = 0;
  for (int y = top; y < top + extent.cy; ++y) {
    for (int x = left; x < left + extent.cx; ++x) black += PixelAt(image, x, y) == RGB(0, 0, 0);
  }
  EXPECT_GT(black, 20);  // the glyphs are there
}

TEST(InscriptionDrawing, TransparentTextLeavesTheShotBetweenTheGlyphs) {
  Image image = WhiteImage(300, 80);
  ASSERT_TRUE(IncludeInscription(image, 0, "  Text", Font(), true, RGB(255, 0, 0), 5, 5));
  int red = 0;
  int dark = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 300; ++x) {
      red += PixelAt(image, x, y) == RGB(255, 0, 0);
      dark += GetRValue(PixelAt(image, x, y)) < 128;
    }
  }
  EXPECT_EQ(red, 0);
  EXPECT_GT(dark, 10);
  EXPECT_EQ(PixelAt(image, 5, 5), RGB(255, 255, 255));
}

TEST(InscriptionDrawing, AnEmptyTextDrawsNothing) {
  Image image = WhiteImage(50, 20);
  EXPECT_FALSE(IncludeInscription(image, 0, "", Font(), false, 0, 0, 0));
  EXPECT_EQ(PixelAt(image, 0, 0), RGB(255, 255, 255));
}

TEST(InscriptionDrawing, PixelsOutsideGdiAreDrawnThroughACopy) {
  Image plain = Image::Allocate(60, 30, 24);  // zero-filled: black
  ASSERT_TRUE(IncludeInscription(plain, 0, "  x", Font(), false, RGB(0, 0, 255), 2, 3));
  const std::uint8_t* p = plain.Row(3) + 2 * 3;
  EXPECT_EQ(RGB(p[2], p[1], p[0]), RGB(0, 0, 255));
}

}  // namespace
}  // namespace tessellum
