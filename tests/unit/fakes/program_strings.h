// The program's own string table as a StringTable port, for tests that need real texts.
#pragma once

#include <map>

#include "fakes/string_table_data.h"
#include "lang/strings.h"

namespace tessellum::testing {

class ProgramStrings : public StringTable {
 public:
  ProgramStrings() {
    for (const StringTableEntry& entry : ProgramStringTable()) texts_[entry.id] = entry.text;
  }
  std::string Text(int id) const override {
    auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
  }
  size_t Count() const { return texts_.size(); }

 private:
  std::map<int, std::string> texts_;
};

}  // namespace tessellum::testing
