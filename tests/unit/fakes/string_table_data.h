// The program's string table as the native tests see it, generated from resources/strings.rc.
#pragma once

#include <string>
#include <vector>

namespace tessellum::testing {

struct StringTableEntry {
  int id;
  std::string text;  // UTF-8
};

const std::vector<StringTableEntry>& ProgramStringTable();

}  // namespace tessellum::testing
