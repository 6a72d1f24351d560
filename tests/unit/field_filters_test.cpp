// The characters the directory and name fields refuse when typed.
#include <gtest/gtest.h>

#include "output/field_filters.h"

namespace tessellum {
namespace {

TEST(FieldFilters, DirectoriesTakeSeparatorsNamesDoNot) {
  // The slash is refused even in the directory field, so a folder path typed there can be parted
  // by backslashes alone.
  for (wchar_t c : std::wstring(L"/*|?\"<>")) {
    EXPECT_TRUE(DirectoryFieldRefuses(c)) << static_cast<int>(c);
    EXPECT_TRUE(NameFieldRefuses(c)) << static_cast<int>(c);
  }
  // A full path needs both, as in C:\Shots.
  for (wchar_t c : std::wstring(L"\\:")) {
    EXPECT_FALSE(DirectoryFieldRefuses(c)) << static_cast<int>(c);
    EXPECT_TRUE(NameFieldRefuses(c)) << static_cast<int>(c);
  }
  // The Cyrillic letter keeps the filters from narrowing to ASCII.
  for (wchar_t c : std::wstring(L"aZ09 -_.,()!Ж")) {
    EXPECT_FALSE(DirectoryFieldRefuses(c)) << static_cast<int>(c);
    EXPECT_FALSE(NameFieldRefuses(c)) << static_cast<int>(c);
  }
}

}  // namespace
}  // namespace tessellum
