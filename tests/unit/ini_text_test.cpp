#include "settings/ini_text.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

TEST(IniEncoding, UnmarkedUtf8IsToldFromAnsi) {
  const struct {
    const char* name;
    std::string bytes;
    IniEncoding encoding;
  } cases[] = {
      {"Cyrillic in UTF-8", "[Tessellum Settings]\r\nNameAutosave=\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82\r\n",
       IniEncoding::kUtf8},
      {"a four-byte character", "InscriptionText=\xF0\x9F\x93\xB7", IniEncoding::kUtf8},
      {"Cyrillic in Windows-1251", "NameAutosave=\xD2\xE5\xF1\xF2\r\n", IniEncoding::kAnsi},
      {"Latin-1 accents", "DirAutosave=C:\\Caf\xE9\\", IniEncoding::kAnsi},
      {"plain ASCII", "[Tessellum Settings]\r\nWorkMode=1\r\n", IniEncoding::kAnsi},
      {"empty", "", IniEncoding::kAnsi},
      {"UTF-8 cut short at the end", "Name=\xD0\xA2\xD0", IniEncoding::kAnsi},
      {"an overlong form", "Name=\xC0\xAF", IniEncoding::kAnsi},
      {"an encoded surrogate", "Name=\xED\xA0\x80", IniEncoding::kAnsi},
      {"UTF-8 mark", "\xEF\xBB\xBF[Tessellum Settings]", IniEncoding::kUtf8WithMark},
      {"UTF-16 little-endian mark", std::string("\xFF\xFE[\0", 4), IniEncoding::kUtf16},
      {"UTF-16 big-endian mark", std::string("\xFE\xFF\0[", 4), IniEncoding::kUtf16},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DetectIniEncoding(c.bytes), c.encoding) << c.name;
  }
}

TEST(IniText, ReadsASectionAsTheProfileFunctionsDo) {
  const IniText text(
      "; exported settings\r\n"
      "[Other]\r\n"
      "WorkMode=3\r\n"
      "  [ tessellum settings ]  \n"
      "WorkMode = 1 \n"
      "  NameAutosave=\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82\n"
      "; WorkMode=2\n"
      "InscriptionText=\"  padded  \"\r"
      "DirAutosave='C:\\Shots\\'\n"
      "Bare\n"
      "Empty=\n"
      "workmode=2\n"
      "[Tessellum Settings]\n"
      "Late=1\n");
  EXPECT_EQ(text.Keys("Tessellum Settings"),
            (std::vector<std::string>{"WorkMode", "NameAutosave", "InscriptionText", "DirAutosave", "Bare", "Empty"}));
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"WORKMODE", "1"},  // the first of a name, blanks dropped
      {"NameAutosave", "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82"},
      {"InscriptionText", "  padded  "},  // the quotes keep the blanks
      {"DirAutosave", "C:\\Shots\\"},
      {"Bare", ""},
      {"Late", ""},  // a repeated section adds nothing
      {"Missing", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(text.Value("Tessellum Settings", c.key), c.value) << c.key;
  EXPECT_EQ(text.Value("Other", "WorkMode"), "3");
  EXPECT_TRUE(text.Keys("Missing").empty());
}

}  // namespace
}  // namespace tessellum
