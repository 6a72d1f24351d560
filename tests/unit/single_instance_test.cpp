/*
 * Checks the text and the numbers by which one running copy hands its command line to another and
 * gets a reply. The parts are joined into one quoted text and split again, and a reply is packed
 * into one integer and unpacked. Both pairs must be exact inverses for what the program makes, and
 * must refuse foreign input instead of guessing at it.
 */
#include <gtest/gtest.h>

#include "app/single_instance.h"

namespace tessellum {
namespace {

TEST(QuotedCommandLine, QuotesEachPartAfterABlank) {
  EXPECT_EQ(QuotedCommandLine({"C:\\Program Files\\Tessellum\\tessellum.exe"}),
            " \"C:\\Program Files\\Tessellum\\tessellum.exe\"");
  // A quote inside a part is doubled and an empty part still gets its pair of quotes, so neither
  // is lost when the text is split.
  EXPECT_EQ(QuotedCommandLine({"t.exe", "/mode2", "a \"b\" c", ""}),
            " \"t.exe\" \"/mode2\" \"a \"\"b\"\" c\" \"\"");
  EXPECT_EQ(QuotedCommandLine({}), "");
}

class HandOverText : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(HandOverText, ComesBackAsItWasSent) {
  EXPECT_EQ(SplitQuotedCommandLine(QuotedCommandLine(GetParam())), GetParam());
}

// The fourth and last lists hold quotes and blanks that look like borders between parts. The part
// made of quote, blank, quote is sent as three quotes, a blank and three quotes, so splitting at
// blanks alone would cut it in two.
INSTANTIATE_TEST_SUITE_P(
    Parts, HandOverText,
    ::testing::Values(std::vector<std::string>{},
                      std::vector<std::string>{"C:\\Program Files\\Tessellum\\tessellum.exe"},
                      std::vector<std::string>{"t.exe", "/screenshot_full", "/file:C:\\My Shots\\a b.png"},
                      std::vector<std::string>{"t.exe", "\"", "\"\"", "a\"", "\"b", "", " ", "  x  "},
                      std::vector<std::string>{"C:\\Программы\\t.exe", "/file:C:\\Снимки\\экран 1.png",
                                               "/file:D:\\写真\\画面.jpg", "/file:E:\\naïve café.tif"},
                      std::vector<std::string>{"t.exe", "\" \"", "\" \"\" \""}));

// Quotes after the letter decide the end: with four, two doubled pairs leave the part open and the
// text is refused; with five, the last one closes it and the part is a followed by two quotes.
TEST(SplitQuotedCommandLine, RefusesTextNotMadeTheSameWay) {
  for (const char* text : {"t.exe", "\"t.exe\"", "  \"t.exe\"", " \"t.exe", " \"t.exe\"x", " \"t.exe\" ",
                           " \"a\"\"", " \"a\" \"b", " \"a\"\"b\"\"\" \"", " \"a\"\"\"\"", " '\"a\"'"}) {
    EXPECT_EQ(SplitQuotedCommandLine(text), std::nullopt) << text;
  }
  // Empty text is a valid list of no parts, which differs from the nullopt of a refusal.
  EXPECT_EQ(SplitQuotedCommandLine(""), std::vector<std::string>{});
  EXPECT_EQ(SplitQuotedCommandLine(" \"a\"\"\"\"\""), std::vector<std::string>{"a\"\""});
}

TEST(HandOverReply, ComesBackAsItWasSent) {
  for (ExitCode code : {ExitCode::kDone, ExitCode::kBadSwitch, ExitCode::kBusy}) {
    const HandOverReply back = DecodeHandOverReply(EncodeHandOverReply({HandOverReply::kAnswered, code, 0}));
    EXPECT_EQ(back.kind, HandOverReply::kAnswered);
    EXPECT_EQ(back.code, code);
  }
  for (std::uint32_t ticket : {1u, 2u, 0xFFFFFFu}) {
    const HandOverReply back =
        DecodeHandOverReply(EncodeHandOverReply({HandOverReply::kResultFollows, ExitCode::kDone, ticket}));
    EXPECT_EQ(back.kind, HandOverReply::kResultFollows);
    EXPECT_EQ(back.ticket, ticket);
  }
}

// The reply of a window that does not carry out a hand-over (default processing gives 0, a
// window that takes the copy may give TRUE) is never read as an answer.
TEST(HandOverReply, AnythingElseIsNotUnderstood) {
  for (std::uintptr_t value : {std::uintptr_t{0}, std::uintptr_t{1}, std::uintptr_t{0x5A0000FF},
                               std::uintptr_t{0x5A000064}, std::uintptr_t{0x12345678}, ~std::uintptr_t{0}}) {
    EXPECT_EQ(DecodeHandOverReply(value).kind, HandOverReply::kNotUnderstood) << value;
  }
  // A default reply packs to 0, which the loop above shows is read as not understood.
  EXPECT_EQ(EncodeHandOverReply({}), 0u);
}

TEST(ExitCodeFromValue, KnowsOnlyTheProgramsCodes) {
  EXPECT_EQ(ExitCodeFromValue(0), ExitCode::kDone);
  EXPECT_EQ(ExitCodeFromValue(6), ExitCode::kTargetExists);
  EXPECT_EQ(ExitCodeFromValue(9), ExitCode::kBusy);
  // 9 is the last value accepted; 10 and -1 lie just outside and give nullopt, not a cast to a
  // code that has no name.
  EXPECT_EQ(ExitCodeFromValue(10), std::nullopt);
  EXPECT_EQ(ExitCodeFromValue(-1), std::nullopt);
}

}  // namespace
}  // namespace tessellum
