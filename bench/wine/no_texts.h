// The program's windows without their texts, for the timings that make them: they measure drawing,
// not words.
#pragma once

#include <string>

#include "lang/strings.h"

namespace timing {

class NoTexts : public tessellum::StringTable {
 public:
  std::string Text(int) const override { return {}; }
};

}  // namespace timing
