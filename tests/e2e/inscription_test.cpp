// The inscription on a saved shot: where its box stands for each position, what shows through it
// without a background, and texts and fonts the program was not made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "driver.h"

namespace e2e {
namespace {

constexpr COLORREF kBackground = RGB(255, 0, 0);  // never a colour of the screen's pattern
constexpr COLORREF kInk = RGB(0, 0, 255);
constexpr int kMarginX = 20;
constexpr int kMarginY = 9;
constexpr int kPointSize = 12;

// One-shot autosave runs into a folder, the screen covered by the pattern, the inscription on.
class InscriptionTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"WorkMode", 1);
    registry::WriteText(L"DirAutosave", folder_.Path());
    registry::WriteNumber(L"GraphFormatAutosave", 0);
    registry::WriteNumber(L"InscriptionEnabled", 1);
    registry::WriteNumber(L"FontSize", kPointSize);
    registry::WriteNumber(L"InscriptionFontColor", kInk);
    registry::WriteNumber(L"InscriptionBackGroundColor", kBackground);
    registry::WriteNumber(L"InsX", kMarginX);
    registry::WriteNumber(L"InsY", kMarginY);
  }

  // The shot of a run that ends by itself after it.
  std::optional<Picture> Shoot() {
    PatternWindow screen;
    Program program(L"/screenshot_full");
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
    const auto files = folder_.Files();
    if (files.size() != 1) {
      ADD_FAILURE() << files.size() << " files written";
      return std::nullopt;
    }
    return ReadBmp(ReadFileBytes(folder_.Path() + L"\\" + files.front()));
  }

  TempDirectory folder_;
};

// The extent of a text on one line, measured here with the font the program is asked for; the
// font system gives this program the same face, a fallback included, as it gives the program.
SIZE TextExtent(const std::wstring& fontName, const std::wstring& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(kPointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, fontName.c_str());
  HGDIOBJ previous = SelectObject(dc, font);
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return {extent.right - extent.left, extent.bottom - extent.top};
}

// The placement rule: the corners keep the margins, the centred positions halve the image and the
// text separately (rounding toward zero), and the centre ignores both margins.
POINT Placement(int position, int width, int height, SIZE text) {
  const int centreX = width / 2 - text.cx / 2;
  switch (position) {
    case 1: return {width - kMarginX - text.cx, kMarginY};
    case 2: return {kMarginX, height - kMarginY - text.cy};
    case 3: return {width - kMarginX - text.cx, height - kMarginY - text.cy};
    case 4: return {centreX, kMarginY};
    case 5: return {centreX, height - kMarginY - text.cy};
    case 6: return {centreX, height / 2 - text.cy / 2};
    default: return {kMarginX, kMarginY};
  }
}

// The smallest rectangle holding every pixel of a colour; empty when there is none.
RECT BoundsOf(const Picture& picture, COLORREF colour) {
  RECT bounds{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) != colour) continue;
      bounds.left = std::min<LONG>(bounds.left, x);
      bounds.top = std::min<LONG>(bounds.top, y);
      bounds.right = std::max<LONG>(bounds.right, x + 1);
      bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
    }
  }
  return bounds.right > bounds.left ? bounds : RECT{};
}

std::string Describe(const RECT& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%ld, %ld)-(%ld, %ld)", r.left, r.top, r.right, r.bottom);
  return text;
}

struct PlacementCase {
  const char* what;
  DWORD position;   // as stored
  int placedAs;     // the position whose rule applies
  std::wstring font;
  std::wstring text;  // blanks at both ends show the box over the whole text cell
  // Whether this test can measure the text as the program draws it. For a font that is not
  // installed the fallback is the font system's choice, and under Wine the program's may differ
  // from this test program's; the box's own size then stands for the text's.
  bool measurable = true;
};

class InscriptionPlacement : public InscriptionTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(InscriptionPlacement, TheBackgroundBoxStandsWhereThePositionPutsIt) {
  const PlacementCase& c = GetParam();
  registry::WriteNumber(L"InscriptionCoordinates", c.position);
  registry::WriteText(L"FontName", c.font);
  registry::WriteText(L"InscriptionText", c.text);
  auto picture = Shoot();
  ASSERT_TRUE(picture.has_value());

  const RECT box = BoundsOf(*picture, kBackground);
  const SIZE text = c.measurable ? TextExtent(c.font, c.text) : SIZE{box.right - box.left, box.bottom - box.top};
  ASSERT_GT(text.cx, 0);
  const POINT at = Placement(c.placedAs, picture->width, picture->height, text);
  // Whatever falls outside the shot is cut off; the text is not moved back inside.
  const RECT expected{std::max<LONG>(at.x, 0), std::max<LONG>(at.y, 0),
                      std::min<LONG>(at.x + text.cx, picture->width), std::min<LONG>(at.y + text.cy, picture->height)};
  EXPECT_EQ(Describe(box), Describe(expected));

  // Around the box the screen is untouched.
  int changed = 0;
  RECT changedArea{picture->width, picture->height, 0, 0};
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      const bool inBox = x >= expected.left && x < expected.right && y >= expected.top && y < expected.bottom;
      if (inBox || picture->At(x, y) == PatternWindow::ColourAt(x, y)) continue;
      ++changed;
      changedArea = {std::min<LONG>(changedArea.left, x), std::min<LONG>(changedArea.top, y),
                     std::max<LONG>(changedArea.right, x + 1), std::max<LONG>(changedArea.bottom, y + 1)};
    }
  }
  EXPECT_EQ(changed, 0) << "changed within " << Describe(changedArea);
}

std::wstring LongText() {
  std::wstring text;
  while (text.size() < 5000) text += L"Tessellum ";
  return text.substr(0, 5000);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, InscriptionPlacement,
    ::testing::Values(PlacementCase{"LeftTop", 0, 0, L"Tahoma", L"  Tessellum  "},
                      PlacementCase{"RightTop", 1, 1, L"Tahoma", L"  Tessellum  "},
                      PlacementCase{"LeftBottom", 2, 2, L"Tahoma", L"  Tessellum  "},
                      PlacementCase{"RightBottom", 3, 3, L"Tahoma", L"  Tessellum  "},
                      PlacementCase{"TopCentre", 4, 4, L"Tahoma", L"  Tessellum  "},
                      PlacementCase{"BottomCentre", 5, 5, L"Tahoma", L"  Tessellum  "},
                      PlacementCase{"Centre", 6, 6, L"Tahoma", L"  Tessellum  "},
                      // A position that is none of the list's keeps the one before: the default.
                      PlacementCase{"UnknownPositionKeepsTheDefault", 7, 3, L"Tahoma", L"  Tessellum  "},
                      // A font that is not installed: the font system's fallback, at the margins.
                      PlacementCase{"FontNotInstalled", 3, 3, L"No Such Font Tessellum", L"  Tessellum  ", false},
                      // Far wider than the screen: cut off on the left, the right margin kept.
                      PlacementCase{"FiveThousandCharacters", 3, 3, L"Tahoma", LongText()}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.what); });

TEST_F(InscriptionTest, AnEnabledInscriptionStandsOnTheSavedShot) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  registry::WriteRedCornerInscription();
  PatternWindow screen;

  Program program(L"/screenshot_full");
  ASSERT_TRUE(program.WaitForExit().has_value());
  ASSERT_EQ(folder.Files().size(), 1u);
  auto picture = ReadBmp(ReadFileBytes(folder.Path() + L"\\" + folder.Files().front()));
  ASSERT_TRUE(picture.has_value());
  // The leading blanks show the background box at the top-left corner; further on, the screen.
  EXPECT_EQ(picture->At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(picture->At(2, 2), RGB(255, 0, 0));
  const int x = picture->width - 1;
  const int y = picture->height - 1;
  EXPECT_EQ(picture->At(x, y), PatternWindow::ColourAt(x, y));
}

TEST_F(InscriptionTest, WithoutBackgroundTheScreenShowsBetweenTheGlyphs) {
  const std::wstring text = L"Tessellum";
  registry::WriteNumber(L"InscriptionCoordinates", 0);
  registry::WriteText(L"FontName", L"Tahoma");
  registry::WriteText(L"InscriptionText", text);
  registry::WriteNumber(L"InscriptionTransporent", 1);
  auto picture = Shoot();
  ASSERT_TRUE(picture.has_value());

  const SIZE extent = TextExtent(L"Tahoma", text);
  int screen = 0;
  int glyphs = 0;
  for (int y = kMarginY; y < kMarginY + extent.cy; ++y) {
    for (int x = kMarginX; x < kMarginX + extent.cx; ++x) {
      if (picture->At(x, y) == PatternWindow::ColourAt(x, y)) {
        ++screen;
      } else {
        ++glyphs;
      }
    }
  }
  EXPECT_EQ(BoundsOf(*picture, kBackground).right, 0) << "no background box";
  EXPECT_GT(glyphs, 20) << "the text is drawn";
  EXPECT_GT(screen, extent.cx * extent.cy / 2) << "the screen shows through";
}

}  // namespace
}  // namespace e2e
