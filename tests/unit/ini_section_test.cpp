#include <gtest/gtest.h>

#include "fakes/fake_ini_file.h"
#include "settings/ini_section.h"
#include "settings/schema.h"

namespace tessellum {
namespace {

struct NumberCase {
  std::string text;
  std::optional<std::int32_t> value;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class IniIntegerTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IniIntegerTest, ReadsDecimalAndHexadecimal) {
  EXPECT_EQ(ParseIniInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniIntegerTest,
    ::testing::Values(
        NumberCase{"0", 0}, NumberCase{"85", 85}, NumberCase{"-120", -120}, NumberCase{"+7", 7},
        NumberCase{"0x20", 32}, NumberCase{"0X1f", 31}, NumberCase{"$20", 32}, NumberCase{"$FfFfFf", 0xFFFFFF},
        NumberCase{"-$10", -16}, NumberCase{"-0x10", -16},
        // The ends of the stored 32 bits.
        NumberCase{"2147483647", 2147483647}, NumberCase{"-2147483648", INT32_MIN},
        NumberCase{"$FFFFFFFF", -1}, NumberCase{"0x80000000", INT32_MIN},
        // Anything else is not a number.
        NumberCase{"", std::nullopt}, NumberCase{"abc", std::nullopt}, NumberCase{"12abc", std::nullopt},
        NumberCase{"0x", std::nullopt}, NumberCase{"$", std::nullopt}, NumberCase{"-", std::nullopt},
        NumberCase{"1.5", std::nullopt}, NumberCase{" 5", std::nullopt}, NumberCase{"0x1G", std::nullopt},
        NumberCase{"2147483648", std::nullopt}, NumberCase{"-2147483649", std::nullopt},
        NumberCase{"$100000000", std::nullopt}, NumberCase{"99999999999999999999999", std::nullopt}));

TEST(CutToCharacters, CountsCharactersNotBytes) {
  EXPECT_EQ(CutToCharacters("abcdef", 4), "abcd");
  EXPECT_EQ(CutToCharacters("abc", 4), "abc");
  EXPECT_EQ(CutToCharacters("Пример", 3), "При");
  EXPECT_EQ(CutToCharacters("a✓b", 2), "a✓");
  EXPECT_EQ(CutToCharacters("", 0), "");
  EXPECT_EQ(CutToCharacters(std::string(5000, 'x'), 2047), std::string(2047, 'x'));
}

// A key whose text is no number reads as nothing, as a missing one: the setting keeps its value.
TEST(IniSection, ReadsOnlyPresentKeysThatHoldANumber) {
  testing::FakeIniFile file(
      "[Other]\nWorkMode=3\n"
      "[tessellum settings]\n"
      "workmode = 2\n"
      "QualityJPEG=abc\n"
      "Sound2=\n"
      "NameAutosave=" + std::string(3000, 'n') + "\n"
      "DirAutosave=\n");
  IniSection section(file, kIniSection);
  ASSERT_TRUE(section.HasKeys());
  EXPECT_EQ(section.ReadNumber("WorkMode"), 2);  // keys without regard to letter case
  EXPECT_EQ(section.ReadNumber("QualityJPEG"), std::nullopt);
  EXPECT_EQ(section.ReadNumber("Sound2"), std::nullopt);  // empty is not a number either
  EXPECT_EQ(section.ReadNumber("IncludeCursor"), std::nullopt);
  EXPECT_EQ(section.ReadText("NameAutosave"), std::string(2047, 'n'));
  EXPECT_EQ(section.ReadText("DirAutosave"), "");
  EXPECT_EQ(section.ReadText("NameSerial"), std::nullopt);
}

TEST(IniSection, WithoutTheSectionOrItsKeysThereIsNothing) {
  for (std::string text : {"", "[Other]\nWorkMode=1\n", "[Tessellum Settings]\n; WorkMode=1\nWorkMode\n",
                           "WorkMode=1\n[Tessellum Settings]\n"}) {
    testing::FakeIniFile file(text);
    IniSection section(file, kIniSection);
    EXPECT_FALSE(section.HasKeys()) << text;
    EXPECT_EQ(section.ReadNumber("WorkMode"), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tessellum
