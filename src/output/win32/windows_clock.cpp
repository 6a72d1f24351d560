/*
 * Fills a LocalTime from the system's local time, dropping the milliseconds.
 */
#include "output/win32/windows_clock.h"

#include <windows.h>

namespace tessellum {

LocalTime WindowsClock::Now() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace tessellum
