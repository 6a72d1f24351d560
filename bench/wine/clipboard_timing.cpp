// Under Wine: the clipboard step of a shot at the screen's size, timed in this process on the
// program's own adapter, where the whole shot's noise does not hide it. What every shot pays with
// the copy on (the shot announced) and what only a paste pays (the bitmap made on request), each
// against the bare screen copy of the same run. Prints medians; asserts nothing.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "output/win32/clipboard.h"
#include "timing.h"
#include "ui/window.h"

namespace {

using namespace timing;

// Owns the clipboard as the main window does.
class Owner : public tessellum::ui::Window {
 public:
  Owner() { Create({L"TessellumClipboardTiming"}, L"", WS_POPUP, 0, 0, 0, 0, 0); }
  tessellum::ClipboardShot shot;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    return shot.OnMessage(message, wParam) ? 0 : Window::HandleMessage(message, wParam, lParam);
  }
};

}  // namespace

// A fresh frame for every shot, as the capture takes one.
tessellum::Image Frame(int run) {
  tessellum::Image frame =
      tessellum::Image::Allocate(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 32);
  std::uint8_t* bytes = frame.Bits().data();
  for (std::size_t i = 0; i < frame.SizeInBytes(); ++i) bytes[i] = static_cast<std::uint8_t>(run + i);
  return frame;
}

int wmain() {
  constexpr int kRuns = 25;
  const double bareCopy = BareScreenCopy(kRuns);
  Owner owner;
  // A series: every shot announced, none pasted. The frame is let go by the rest of the program
  // before the next shot, as the writer does, so that the clipboard's hold is the last and the
  // next announcement frees it, as in the program.
  std::vector<double> announced;
  for (int run = 0; run < kRuns; ++run) {
    tessellum::Image shot = Frame(run);
    const Clock::time_point start = Clock::now();
    if (!owner.shot.Announce(owner.Handle(), shot.ShareReadOnly())) {
      std::printf("clipboard: the shot was not announced\n");
      return 1;
    }
    announced.push_back(Milliseconds(Clock::now() - start));
  }
  // Pastes: the bitmap made when a program asks for it, a new shot each time.
  std::vector<double> pasted;
  for (int run = 0; run < kRuns; ++run) {
    tessellum::Image shot = Frame(run);
    owner.shot.Announce(owner.Handle(), shot.ShareReadOnly());
    const Clock::time_point start = Clock::now();
    if (!OpenClipboard(nullptr)) continue;
    const bool made = GetClipboardData(CF_DIB) != nullptr;
    CloseClipboard();
    if (made) pasted.push_back(Milliseconds(Clock::now() - start));
  }
  std::printf("clipboard step, %dx%d, 32 bits: announced median %.2f ms (%.3f x the bare copy), longest %.2f ms, "
              "over %d shots; made on a paste median %.1f ms over %zu pastes\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Median(announced),
              Median(announced) / bareCopy, *std::max_element(announced.begin(), announced.end()), kRuns,
              Median(pasted), pasted.size());
  return 0;
}
