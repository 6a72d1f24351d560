// Port: the names that the system's keyboard layout gives to keys.
#pragma once

#include <string>

namespace tessellum {

class KeyNames {
 public:
  virtual ~KeyNames() = default;
  // The layout's name of the virtual key code; empty when the layout has none.
  virtual std::string LayoutKeyName(int keyCode) const = 0;
};

}  // namespace tessellum
