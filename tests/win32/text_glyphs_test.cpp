// The editor's glyphs from GDI: measured and rendered for any script the font holds, in gray
// levels, and a rendering asked for again (a text being dragged) is the one made before.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "editor/win32/text_glyphs.h"

namespace tessellum {
namespace {

TextFont SystemFont() {
  NONCLIENTMETRICSW metrics{sizeof metrics};
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return {metrics.lfMessageFont.lfFaceName, 20, false, false};
}

struct Counts {
  int full = 0, partial = 0, outsideFirstLine = 0;
};

Counts Count(const GlyphCoverage& coverage, int lineHeight) {
  Counts counts;
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const int value = coverage.values[static_cast<std::size_t>(y) * coverage.width + x];
      counts.full += value == 255;
      counts.partial += value > 0 && value < 255;
      counts.outsideFirstLine += value > 0 && y >= lineHeight;
    }
  }
  return counts;
}

TEST(TextGlyphsTest, RendersLatinCyrillicAndAccentsInGrayLevelsWithinTheirLines) {
  GdiTextGlyphs glyphs;
  const TextFont font = SystemFont();
  const int lineHeight = static_cast<int>(glyphs.LineHeight(font));
  EXPECT_GE(lineHeight, 20);
  EXPECT_LE(lineHeight, 40);
  for (const wchar_t* text : {L"Hello", L"Привет", L"Ça été"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(text).size()));
    const double width = glyphs.Width(font, text);
    EXPECT_GT(width, 20);
    const auto coverage = glyphs.Render(font, {text}, static_cast<int>(width) + 1, 2 * lineHeight);
    ASSERT_NE(coverage, nullptr);
    const Counts counts = Count(*coverage, lineHeight);
    EXPECT_GT(counts.full, 10);     // stems cover whole pixels
    EXPECT_GT(counts.partial, 10);  // and the edges are smoothed
    EXPECT_EQ(counts.outsideFirstLine, 0);
  }
  // Wider in bold, and the second line lies one line height down.
  TextFont bold = font;
  bold.bold = true;
  EXPECT_GT(glyphs.Width(bold, L"Hello world"), glyphs.Width(font, L"Hello world"));
  const auto two = glyphs.Render(font, {L"", L"Hello"}, 80, 2 * lineHeight);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Count(*two, lineHeight).outsideFirstLine, Count(*two, lineHeight).full + Count(*two, lineHeight).partial);
}

TEST(TextGlyphsTest, TheSameTextAskedForAgainIsNotRenderedAgain) {
  GdiTextGlyphs glyphs;
  const TextFont font = SystemFont();
  const auto first = glyphs.Render(font, {L"moved"}, 100, 30);
  const auto other = glyphs.Render(font, {L"other"}, 100, 30);
  EXPECT_EQ(glyphs.Render(font, {L"moved"}, 100, 30), first);
  EXPECT_NE(other, first);
  TextFont italic = font;
  italic.italic = true;
  EXPECT_NE(glyphs.Render(italic, {L"moved"}, 100, 30), first);
}

}  // namespace
}  // namespace tessellum
