// Under Wine: a pin of a 3840 x 2160 picture timed in this process on the program's own window.
// Each frame is a message as the user's input brings it (a drag's pointer move, a notch of the
// wheel, a notch with Ctrl) with the pin's paint of it done and handed to the display; median and
// 90th percentile of each.
// Prints figures; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "capture/win32/dib.h"
#include "lang/strings.h"
#include "pin/win32/pin_window.h"
#include "no_texts.h"
#include "timing.h"

namespace {

using namespace timing;

// Under Wine a window's pixels reach the display when its thread next waits for messages.
void Displayed(HWND window) {
  UpdateWindow(window);
  GdiFlush();
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

// A picture of stripes and a gradient, as a screen holds: no colour repeats in a row.
std::shared_ptr<const tessellum::Image> Picture(int width, int height) {
  tessellum::Image image = tessellum::NewDibImage(width, height, 32, {});
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = image.Row(y);
    for (int x = 0; x < width; ++x) {
      row[4 * x] = static_cast<std::uint8_t>(x);
      row[4 * x + 1] = static_cast<std::uint8_t>(y);
      row[4 * x + 2] = static_cast<std::uint8_t>((x / 16 + y / 16) * 37);
      row[4 * x + 3] = 0;
    }
  }
  return std::make_shared<const tessellum::Image>(std::move(image));
}

template <typename Frame>
void Report(const char* what, int frames, Frame frame) {
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const Clock::time_point start = Clock::now();
    frame(i);
    times.push_back(Milliseconds(Clock::now() - start));
    Pump();
  }
  std::printf("%s: median %.2f ms, 90th percentile %.2f ms over %d frames\n", what, Median(times),
              Percentile(times, 0.9), frames);
}

}  // namespace

int wmain() {
  NoTexts table;
  tessellum::Strings strings(table);
  const int width = 3840, height = 2160;
  tessellum::PinWindow pin(strings, [](tessellum::PinWindow&, tessellum::PinRequest) {});
  if (!pin.Open(Picture(width, height), {0, 0, width, height})) {
    std::printf("the pin could not be made\n");
    return 1;
  }
  HWND window = pin.Handle();
  Displayed(window);
  Pump();
  std::printf("pin of %dx%d on a screen of %dx%d\n", width, height, GetSystemMetrics(SM_CXSCREEN),
              GetSystemMetrics(SM_CYSCREEN));

  // A drag: the button down at (200, 200) of the window, then the pointer moving in a circle-like
  // path of small steps, as a hand drags; each move's client position follows the moved window.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
  Report("drag, one pointer move", 200, [&](int i) {
    const int dx = (i / 25) % 2 == 0 ? 6 : -6;
    const int dy = (i / 50) % 2 == 0 ? 4 : -4;
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200 + dx, 200 + dy));
    Displayed(window);
  });
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(200, 200));

  // The wheel about the screen's centre: up to 400 % and back down to 10 %, and again.
  const POINT centre{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
  Report("zoom, one notch of the wheel", 100, [&](int i) {
    const int notch = (i / 25) % 2 == 0 ? 1 : -1;
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notch * WHEEL_DELTA), MAKELPARAM(centre.x, centre.y));
    Displayed(window);
  });

  // The same notches in their two parts: the window placed and sized, then painted.
  {
    std::vector<double> place, paint;
    for (int i = 0; i < 100; ++i) {
      const int notch = (i / 25) % 2 == 0 ? 1 : -1;
      const Clock::time_point start = Clock::now();
      SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notch * WHEEL_DELTA), MAKELPARAM(centre.x, centre.y));
      const Clock::time_point placed = Clock::now();
      Displayed(window);
      place.push_back(Milliseconds(placed - start));
      paint.push_back(Milliseconds(Clock::now() - placed));
      Pump();
    }
    std::printf("  of which the window placed and sized: median %.2f ms; painted: median %.2f ms\n", Median(place),
                Median(paint));
  }

  // Ctrl+wheel: the opacity down to 20 % and back up, and again.
  Report("opacity, one notch of Ctrl+wheel", 64, [&](int i) {
    const int notch = (i / 8) % 2 == 0 ? -1 : 1;
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, notch * WHEEL_DELTA), MAKELPARAM(centre.x, centre.y));
    Displayed(window);
  });
  pin.Close();
  return 0;
}
