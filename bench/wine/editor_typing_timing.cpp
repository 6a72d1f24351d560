// Under Wine: typing into a text object of the editor over a 3840 x 2160 shot, in this process on
// the program's own editor window, from each character's message to its paint done (the box's
// part composed again, the glyphs rendered by GDI, the canvas repainted), median and the slowest;
// and a drag of the finished text, whose glyphs are rendered once and then reused.
// Prints figures; asserts nothing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/win32/editor_window.h"
#include "resource.h"
#include "settings/font_choice.h"
#include "settings/win32/system_defaults.h"
#include "no_texts.h"
#include "timing.h"

namespace {

using namespace timing;

HWND EditorWindowOf(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM context) -> BOOL {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (std::wstring(name) != TESSELLUM_EDITOR_WINDOW_CLASS) return TRUE;
        *reinterpret_cast<HWND*>(context) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

double Slowest(const std::vector<double>& values) {
  double slowest = 0;
  for (double v : values) slowest = std::max(slowest, v);
  return slowest;
}

}  // namespace

int wmain() {
  tessellum::Image shot = tessellum::Image::Allocate(3840, 2160, 32);
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      std::uint8_t* p = shot.Row(y) + x * 4;
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = static_cast<std::uint8_t>(x ^ y);
      p[3] = 255;
    }
  }
  NoTexts texts;
  tessellum::Strings strings(texts);
  tessellum::SystemDefaults system;
  tessellum::FontChoice fonts(system);
  tessellum::Settings settings;
  tessellum::EditorWindow editor(strings, fonts, settings);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  if (!editor.Open(shot, tessellum::Rect{0, 0, width, height}, nullptr, nullptr)) {
    std::printf("the editor did not open\n");
    return 1;
  }
  Pump();
  HWND window = EditorWindowOf(GetCurrentThreadId());
  // At 100 %, so that every typed pixel is painted as it is on a user's screen.
  SendMessageW(window, WM_KEYDOWN, 'T', 0);
  const LPARAM at = MAKELPARAM(200, 300);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window, WM_LBUTTONUP, 0, at);
  UpdateWindow(window);
  Pump();

  const std::wstring text = L"The quick brown fox jumps over the lazy dog. Съешь же ещё этих мягких французских булок.";
  std::vector<double> typing;
  for (int round = 0; round < 3; ++round) {
    for (wchar_t c : text) {
      const Clock::time_point start = Clock::now();
      SendMessageW(window, WM_CHAR, c, 0);
      UpdateWindow(window);
      GdiFlush();
      typing.push_back(Milliseconds(Clock::now() - start));
    }
    SendMessageW(window, WM_CHAR, L'\r', 0);
  }
  std::printf("typing into a text on a 3840x2160 shot: median %.2f ms, slowest %.2f ms over %zu characters\n",
              Median(typing), Slowest(typing), typing.size());

  // Esc ends typing; the select tool then drags the text along.
  SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  SendMessageW(window, WM_KEYDOWN, 'V', 0);
  Pump();
  std::vector<double> drag;
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(210, 310));
  for (int step = 1; step <= 100; ++step) {
    const Clock::time_point start = Clock::now();
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(210 + step, 310 + step / 2));
    UpdateWindow(window);
    GdiFlush();
    drag.push_back(Milliseconds(Clock::now() - start));
  }
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(310, 360));
  std::printf("dragging that text: median %.2f ms, slowest %.2f ms over %zu moves\n", Median(drag), Slowest(drag),
              drag.size());
  editor.HandOnAndClose();
  return 0;
}
