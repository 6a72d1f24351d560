#include <gtest/gtest.h>

#include "settings/ini_update.h"

namespace tessellum {
namespace {

struct UpdateCase {
  std::string story;
  std::string before;
  std::vector<std::pair<std::string, std::string>> keys;  // set in the section "S"
  std::string after;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.story; }

class IniUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(IniUpdateTest, SetsKeysAndKeepsTheRestByteForByte) {
  IniUpdate update(GetParam().before);
  for (const auto& [key, value] : GetParam().keys) update.Set("S", key, value);
  EXPECT_EQ(update.Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniUpdateTest,
    ::testing::Values(
        UpdateCase{"a new file", "", {{"A", "1"}, {"B", "x y"}}, "[S]\r\nA=1\r\nB=x y\r\n"},
        UpdateCase{"a key changed in place, in any letter case, with blanks around it",
                   "[s]\r\n  a = old \r\nB=2\r\n", {{"A", "new"}}, "[s]\r\na=new\r\nB=2\r\n"},
        UpdateCase{"a new key after the section's last line, before the blank lines",
                   "[S]\nA=1\n\n\n[T]\nA=9\n", {{"B", "2"}}, "[S]\nA=1\nB=2\r\n\n\n[T]\nA=9\n"},
        UpdateCase{"a missing section at the end, apart from the last one",
                   "[T]\r\nA=9", {{"A", "1"}}, "[T]\r\nA=9\r\n\r\n[S]\r\nA=1\r\n"},
        UpdateCase{"only the first section and the first key of the name",
                   "[S]\r\nA=1\r\nA=2\r\n[S]\r\nA=3\r\n", {{"A", "x"}}, "[S]\r\nA=x\r\nA=2\r\n[S]\r\nA=3\r\n"},
        UpdateCase{"comments, lines without = and other sections are no keys",
                   "[T]\r\nA=9\r\n[S]\r\n;A=1\r\nA\r\n[U]\r\n", {{"A", "1"}},
                   "[T]\r\nA=9\r\n[S]\r\n;A=1\r\nA\r\nA=1\r\n[U]\r\n"},
        UpdateCase{"keys before any section are not the section's", "A=0\r\n", {{"A", "1"}},
                   "A=0\r\n\r\n[S]\r\nA=1\r\n"},
        UpdateCase{"texts outside ASCII and odd bytes kept", "[Заметки]\r\nПапка=C:\\Снимки\r\n\x01\x02\r\n[S]",
                   {{"A", "Снимок"}}, "[Заметки]\r\nПапка=C:\\Снимки\r\n\x01\x02\r\n[S]\r\nA=Снимок\r\n"}));

}  // namespace
}  // namespace tessellum
