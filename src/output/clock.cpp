/*
 * Pads with a zero to two digits; longer values stay whole, 123 giving "123".
 */
#include "output/clock.h"

#include <cstdio>

namespace tessellum {

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

}  // namespace tessellum
