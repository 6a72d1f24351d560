#include <gtest/gtest.h>

#include "editor/text_typing.h"
#include "fakes/fake_text_glyphs.h"

namespace tessellum {
namespace {

// One character outside the basic plane: two UTF-16 units (spelt out, as wchar_t may be wider here).
const std::wstring kSmile{wchar_t(0xD83D), wchar_t(0xDE00)};

TEST(TextTyping, TypingReplacesTheSelectionAndCleansWhatIsTyped) {
  TextTyping typing(L"hello world");
  typing.MoveTo(6, false);
  typing.MoveTo(11, true);
  typing.Insert(L"мир");
  EXPECT_EQ(typing.Contents(), L"hello мир");
  EXPECT_EQ(typing.Caret(), 9u);
  EXPECT_EQ(typing.Anchor(), 9u);

  TextTyping cleaned;
  cleaned.Insert(L"a\r\nb\rc\nd\te\x01\x7f");
  EXPECT_EQ(cleaned.Contents(), L"a\nb\nc\nd e");
  // A lone half of a surrogate pair is no character; a whole pair is kept.
  cleaned.Insert(std::wstring(1, L'\xD83D') + L"x" + kSmile + std::wstring(1, L'\xDE00'));
  EXPECT_EQ(cleaned.Contents(), L"a\nb\nc\nd ex" + kSmile);
}

TEST(TextTyping, BackspaceAndDeleteTakeTheSelectionOrOneWholeCharacter) {
  const struct {
    const char* name;
    std::size_t caret, anchor;
    bool backspace;
    std::wstring left;
    std::size_t caretAfter;
  } cases[] = {
      {"backspace at the end", 7, 7, true, L"ab" + kSmile + L"cd", 6},
      {"backspace after the pair", 4, 4, true, L"abcde", 2},
      {"delete before the pair", 2, 2, false, L"abcde", 2},
      {"delete at the end", 7, 7, false, L"ab" + kSmile + L"cde", 7},
      {"backspace at the start", 0, 0, true, L"ab" + kSmile + L"cde", 0},
      {"backspace over a selection", 1, 5, true, L"ade", 1},
      {"delete over a selection made backwards", 5, 1, false, L"ade", 1},
  };
  for (const auto& c : cases) {
    TextTyping typing(L"ab" + kSmile + L"cde");
    typing.MoveTo(c.anchor, false);
    typing.MoveTo(c.caret, true);
    c.backspace ? typing.Backspace() : typing.Delete();
    EXPECT_EQ(typing.Contents(), c.left) << c.name;
    EXPECT_EQ(typing.Caret(), c.caretAfter) << c.name;
  }
}

TEST(TextTyping, TheCaretNeverStopsInsideASurrogatePair) {
  TextTyping typing(L"a" + kSmile + L"b");
  typing.MoveTo(1, false);
  typing.Right(false);
  EXPECT_EQ(typing.Caret(), 3u);
  typing.Left(false);
  EXPECT_EQ(typing.Caret(), 1u);
  typing.MoveTo(2, false);  // a point in the middle of the pair
  EXPECT_EQ(typing.Caret(), 1u);
  // Left without Shift collapses a selection to its start.
  typing.MoveTo(4, true);
  typing.Left(false);
  EXPECT_EQ(typing.Caret(), 1u);
  EXPECT_EQ(typing.Anchor(), 1u);
}

TEST(TextTyping, HomeAndEndKeepToTheCaretsLine) {
  // Lines of a 60-pixel box at size 20: "hello " | "world" | "second" (after a line break).
  const std::wstring text = L"hello world\nsecond";
  const std::vector<TextLine> lines = LayOutLines(text, {L"Any", 20, false, false}, 60, FakeTextGlyphs());
  ASSERT_EQ(lines.size(), 3u);
  TextTyping typing(text);
  typing.MoveTo(8, false);  // in "world"
  typing.Home(lines, false);
  EXPECT_EQ(typing.Caret(), 6u);
  typing.End(lines, true);
  EXPECT_EQ(typing.Caret(), 11u);  // before the line break
  EXPECT_EQ(typing.SelectedText(), L"world");
  typing.MoveTo(2, false);
  typing.End(lines, false);
  EXPECT_EQ(typing.Caret(), 5u);  // a wrapped line ends before the space it hangs
  typing.MoveTo(15, false);
  typing.Home(lines, false);
  EXPECT_EQ(typing.Caret(), 12u);
  typing.SelectAll();
  EXPECT_EQ(typing.SelectedText(), text);
}

}  // namespace
}  // namespace tessellum
