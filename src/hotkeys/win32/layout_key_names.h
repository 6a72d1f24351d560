// Key names from the current keyboard layout.
#pragma once

#include "settings/key_names.h"

namespace tessellum {

class LayoutKeyNames : public KeyNames {
 public:
  std::string LayoutKeyName(int keyCode) const override;
};

}  // namespace tessellum
