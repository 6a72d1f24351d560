// The local date and time of the system.
#pragma once

#include "output/clock.h"

namespace tessellum {

class WindowsClock : public Clock {
 public:
  LocalTime Now() override;
};

}  // namespace tessellum
