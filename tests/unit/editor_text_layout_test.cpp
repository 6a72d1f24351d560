#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text_layout.h"
#include "fakes/fake_text_glyphs.h"

namespace tessellum {
namespace {

// Size 20: every character 10 pixels wide, lines 24 apart.
const TextFont kFont{L"Any", 20, false, false};
// One character outside the basic plane: two UTF-16 units (spelt out, as wchar_t may be wider here).
const std::wstring kSmile{wchar_t(0xD83D), wchar_t(0xDE00)};

std::vector<std::wstring> Lines(const std::wstring& text, double width) {
  std::vector<std::wstring> out;
  for (const TextLine& line : LayOutLines(text, kFont, width, FakeTextGlyphs())) {
    out.push_back(text.substr(line.start, line.end - line.start));
  }
  return out;
}

TEST(TextLayout, WrapsAtTheBoxWidthAfterSpacesAndCutsWordsLongerThanTheBox) {
  const struct {
    std::wstring text;
    double width;
    std::vector<std::wstring> lines;
  } cases[] = {
      {L"hello world", 0, {L"hello world"}},       // a clicked box never wraps
      {L"hello world", 110, {L"hello world"}},     // exactly as wide as the box
      {L"hello world", 109, {L"hello ", L"world"}}, // the space hangs at the end of the first line
      {L"hello world", 50, {L"hello ", L"world"}},  // the space is not counted in the width
      {L"one two three", 80, {L"one two ", L"three"}},
      {L"ab  cd", 30, {L"ab  ", L"cd"}},            // a run of spaces stays with the line it ends
      {L"abcdefghij", 35, {L"abc", L"def", L"ghi", L"j"}},
      {L"go abcdefghij", 35, {L"go ", L"abc", L"def", L"ghi", L"j"}},
      {L"abc", 5, {L"a", L"b", L"c"}},              // at least one character a line
      {L"a\nb", 0, {L"a", L"b"}},
      {L"a\n\nb", 100, {L"a", L"", L"b"}},
      {L"a\n", 100, {L"a", L""}},
      {L"", 100, {L""}},
      {L"first line\nsecond", 60, {L"first ", L"line", L"second"}},
      // Cyrillic and a pair outside the basic plane, which is one character and is never cut.
      {L"Привет мир", 70, {L"Привет ", L"мир"}},
      {kSmile + kSmile + kSmile, 25, {kSmile + kSmile, kSmile}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text.size() << " units at " << c.width;
}

TEST(TextLayout, LineWidthsLeaveOutTheHangingSpaces) {
  const std::vector<TextLine> lines = LayOutLines(L"hello world", kFont, 60, FakeTextGlyphs());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (TextLine{0, 6, 50}));
  EXPECT_EQ(lines[1], (TextLine{6, 11, 50}));
}

TEST(TextLayout, AClickedBoxFitsItsLinesAndADraggedOneKeepsItsSize) {
  Text clicked;
  clicked.corner = {10, 20};
  clicked.font = kFont;
  clicked.text = L"ab\nabcd";
  clicked = LaidOut(clicked, FakeTextGlyphs());
  EXPECT_EQ(GeometryBounds(clicked), (BoundsF{10, 20, 50, 68}));

  Text dragged = clicked;
  dragged.width = 25;
  dragged.height = 100;
  dragged = LaidOut(dragged, FakeTextGlyphs());
  // "abcd" takes two lines of the 25-pixel box; the box stays as tall as it was dragged.
  EXPECT_EQ(GeometryBounds(dragged), (BoundsF{10, 20, 35, 120}));
  dragged.height = 10;
  EXPECT_EQ(GeometryBounds(LaidOut(dragged, FakeTextGlyphs())), (BoundsF{10, 20, 35, 92}));
}

TEST(TextLayout, TheBackgroundGrowsTheBoxPixelsByTheMarginOnEverySide) {
  EXPECT_EQ(BackgroundMargin(20), 5);
  EXPECT_EQ(BackgroundMargin(6), 2);  // never less than two pixels
  EXPECT_EQ(BackgroundMargin(100), 25);
  Text text;
  text.corner = {10.4, 20.6};
  text.laidOutWidth = 50;
  text.laidOutHeight = 24;
  text.margin = 5;
  EXPECT_EQ(TextPixels(text), (PixelBox{10, 21, 50, 24}));
  EXPECT_EQ(BackgroundPixels(text), (PixelBox{5, 16, 60, 34}));
}

}  // namespace
}  // namespace tessellum
