/*
 * Checks the program's texts in Russian and English, from the raw table up to the lookup that the
 * current language steers. The table keeps a Russian text under its base id and the English one
 * under that id plus kEnglishIdOffset, and Strings picks between them. Other tests join the pieces
 * of a message as a caller would and choose the language from a locale's name.
 */
#include <gtest/gtest.h>

#include "fakes/program_strings.h"
#include "lang/strings.h"
#include "lang/text_ids.h"

namespace tessellum {
namespace {

using testing::ProgramStrings;

// The totals depend on each other: 324 base texts less 321 English ones leaves the three without a
// translation, and 324 + 321 = 645. Adding a text means changing them together.
TEST(StringTable, HoldsEveryBaseIdInRussianAndAllButThreeInEnglish) {
  ProgramStrings table;
  int base = 0;
  int english = 0;
  for (const auto& entry : testing::ProgramStringTable()) {
    if (entry.id < kEnglishIdOffset) {
      ++base;
      EXPECT_FALSE(entry.text.empty()) << entry.id;
    } else {
      ++english;
      // Going back from the English id to the base id shows that no English text stands without
      // its Russian one.
      EXPECT_FALSE(table.Text(entry.id - kEnglishIdOffset).empty()) << entry.id;
    }
  }
  EXPECT_EQ(base, 324);
  EXPECT_EQ(english, 321);
  EXPECT_EQ(table.Count(), 645u);
}

// A name in the code that points at no text would show the user an empty message.
TEST(StringTable, HoldsEveryNamedIdInBothLanguages) {
  ProgramStrings table;
  // An id without an English text, such as 170, cannot be in this list, as the second check would
  // fail.
  for (int id : kNamedTextIds) {
    EXPECT_FALSE(table.Text(id).empty()) << id;
    EXPECT_FALSE(table.Text(id + kEnglishIdOffset).empty()) << id + kEnglishIdOffset;
  }
}

struct LookupCase {
  LanguageId language;
  int id;
  std::string text;
};

// GoogleTest finds this by the argument's type and prints it for a failing case in place of the
// raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << "language " << c.language << ", id " << c.id;
}

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, GivesTheTextOfTheCurrentLanguage) {
  ProgramStrings table;
  Strings strings(table);
  strings.SetLanguage(GetParam().language);
  EXPECT_EQ(strings.Lookup(GetParam().id), GetParam().text);
}

// A missing text comes back empty and is not replaced by the other language's: 170 is empty in
// English though Russian has it, and 9999 is in neither.
INSTANTIATE_TEST_SUITE_P(
    Texts, LookupTest,
    ::testing::Values(
        LookupCase{kEnglish, 5, "View"},
        LookupCase{kRussian, 5, "Увеличить"},
        LookupCase{kEnglish, 50, " Saving mode "},  // group captions keep their framing blanks
        LookupCase{kRussian, 50, " Режим работы программы "},
        LookupCase{kEnglish, 52, "Automatically (see tab \"Autosave\")"},
        LookupCase{kEnglish, 800, " exists.\nRewrite? "},
        LookupCase{kEnglish, 805, "Application Tessellum is already running. "},
        LookupCase{kRussian, 805, "Программа Tessellum уже запущена. "},
        LookupCase{kEnglish, 850, "Audiofiles (WAVE/MP3/WMA)|*.wav;*.mp3;*.wma"},
        LookupCase{kEnglish, 170, ""},  // third lines of notes have no English text
        LookupCase{kEnglish, 258, ""},
        LookupCase{kEnglish, 290, ""},
        LookupCase{kRussian, 170, "переименовании группы файлов в проводнике Windows XP)."},
        LookupCase{kEnglish, 9999, ""},
        LookupCase{7, 5, "View"},  // a stray stored language reads English, never blanks
        LookupCase{-1, 583, "Quit"}));

TEST(Lookup, JoinedMessagesReadAsOneText) {
  ProgramStrings table;
  // No language is set here, so the English texts expected below also show what Strings starts
  // with.
  Strings strings(table);
  std::string hotkey = strings.Lookup(810) + "PrintScreen" + strings.Lookup(811);
  // Searching backwards from position 0 can match only at the start, so this is a test of the
  // prefix and leaves the rest of the message free.
  EXPECT_EQ(hotkey.rfind("Can't register hotkey \"PrintScreen\",\ncorrect work of program is "
                         "impossible. \n",
                         0),
            0u);
  EXPECT_EQ(strings.Lookup(811).front(), '"');
  // The 19 characters are two line breaks and the 17 of "Probable reasons:".
  EXPECT_EQ(strings.Lookup(840) + "C:\\a.bmp" + strings.Lookup(841).substr(0, 19),
            "Can't save file: \nC:\\a.bmp\n\nProbable reasons:");
  EXPECT_EQ(strings.Lookup(835) + "x.bmp" + strings.Lookup(836) + "100000" +
                strings.Lookup(837),
            "Files with filename x.bmp\nalready more than 100000. Saving is impossible. ");
}

// The whole name has to match apart from case, so one trailing blank already gives English.
TEST(LanguageFromLocale, OnlyRussianInAnyCaseChoosesRussian) {
  EXPECT_EQ(LanguageFromLocaleName("Russian"), kRussian);
  EXPECT_EQ(LanguageFromLocaleName("RUSSIAN"), kRussian);
  EXPECT_EQ(LanguageFromLocaleName("russian"), kRussian);
  EXPECT_EQ(LanguageFromLocaleName("English"), kEnglish);
  EXPECT_EQ(LanguageFromLocaleName("Ukrainian"), kEnglish);
  EXPECT_EQ(LanguageFromLocaleName("Russian "), kEnglish);
  EXPECT_EQ(LanguageFromLocaleName(""), kEnglish);  // a failed query
}

}  // namespace
}  // namespace tessellum
