#include "hotkeys/win32/keyboard_repeat.h"

#include <windows.h>

namespace tessellum {

std::uint32_t KeyboardRepeatWindowMs() {
  // 0 to 3: a quarter of a second to one second before the first repeat.
  int delay = 1;
  if (!SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0) || delay < 0 || delay > 3) delay = 1;
  const std::uint32_t firstRepeatMs = static_cast<std::uint32_t>(delay + 1) * 250;
  return firstRepeatMs + firstRepeatMs / 2;
}

}  // namespace tessellum
