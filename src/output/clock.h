// Port: the local date and time, read when an automatic file name is built.
#pragma once

#include <string>

namespace tessellum {

struct LocalTime {
  int year = 2000;  // four digits
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A part of a date or time with two digits and a leading zero ("05").
std::string TwoDigits(int value);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
};

}  // namespace tessellum
