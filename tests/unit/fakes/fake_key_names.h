// A keyboard layout with a few names of its own: two codes share "Pause" (the lower one wins when
// read back), one name lives above code 255 and one beyond the codes that are read back.
#pragma once

#include <map>
#include <string>

#include "settings/key_names.h"

namespace tessellum::testing {

class FakeKeyNames : public KeyNames {
 public:
  std::map<int, std::string> names = {
      {0x13, "Pause"}, {0x2C, "Prnt Scrn"}, {0x6A, "Num *"},  {0x6F, "Num /"}, {0xBA, ";"},
      {0xBF, "/"},     {0xDC, "\\"},        {0x113, "Pause"}, {0x150, "Extra"}, {0x256, "Beyond"},
  };

  std::string LayoutKeyName(int keyCode) const override {
    auto it = names.find(keyCode);
    return it == names.end() ? std::string() : it->second;
  }
};

}  // namespace tessellum::testing
