// Under Wine: the editor's window timed in this process, over a shot of the whole screen with 200
// objects of every kind drawn on it by the window's own pointer messages. From the opening to the
// window painted; from a pointer move of one dragged object to its paint done (median and 99th
// percentile); and the memory the open editor holds beyond the shot, in pictures of the shot's size.
// Prints figures; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "capture/monitors.h"
#include "capture/win32/dib.h"
#include "capture/win32/screen_capture.h"
#include "editor/win32/editor_window.h"
#include "settings/font_choice.h"
#include "settings/win32/system_defaults.h"
#include "no_texts.h"
#include "timing.h"

namespace {

using namespace timing;

void Displayed() {
  GdiFlush();
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

// The process's address space in use: DIB sections count in it as heap memory does.
double UsedMegabytes() {
  MEMORYSTATUSEX status{sizeof status};
  GlobalMemoryStatusEx(&status);
  return static_cast<double>(status.ullTotalVirtual - status.ullAvailVirtual) / (1024.0 * 1024.0);
}

// The client point of the canvas that shows picture point (x, y), the toolbar being above it.
LPARAM At(HWND editor, double fx, double fy) {
  RECT client;
  GetClientRect(editor, &client);
  // The toolbar takes at most its top eighth at any DPI of the bench's screens.
  const int top = client.bottom / 8;
  const int x = static_cast<int>(client.right * fx);
  const int y = top + static_cast<int>((client.bottom - top) * fy);
  return MAKELPARAM(x, y);
}

void Drag(HWND editor, LPARAM from, LPARAM to, int steps) {
  SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, from);
  for (int i = 1; i <= steps; ++i) {
    const int x = LOWORD(from) + (LOWORD(to) - LOWORD(from)) * i / steps;
    const int y = HIWORD(from) + (HIWORD(to) - HIWORD(from)) * i / steps;
    SendMessageW(editor, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  }
  SendMessageW(editor, WM_LBUTTONUP, 0, to);
}

}  // namespace

int wmain() {
  const std::vector<tessellum::Monitor> monitors = tessellum::DesktopMonitors();
  const tessellum::Rect screenRect = monitors.front().bounds;
  NoTexts texts;
  tessellum::Strings strings(texts);
  tessellum::GdiScreen screen;
  tessellum::Image shot;
  if (!screen.CaptureScreenRect(screenRect, false, shot)) {
    std::printf("the screen could not be read\n");
    return 1;
  }
  const double pictureMegabytes = static_cast<double>(shot.Width()) * shot.Height() * 4 / (1024.0 * 1024.0);
  std::printf("editor over a %dx%d shot (%.1f MB a picture)\n", shot.Width(), shot.Height(), pictureMegabytes);

  // Openings: the window made, the picture composed and painted.
  tessellum::SystemDefaults system;
  tessellum::FontChoice fonts(system);
  tessellum::Settings settings;
  tessellum::EditorWindow editor(strings, fonts, settings);
  std::vector<double> openings, madeTimes;
  double beforeOpen = 0, whileOpen = 0;
  for (int run = 0; run < 10; ++run) {
    Pump();
    beforeOpen = UsedMegabytes();
    const Clock::time_point start = Clock::now();
    if (!editor.Open(shot, screenRect, nullptr, [](tessellum::Image) {})) {
      std::printf("the editor did not open\n");
      return 1;
    }
    const Clock::time_point made = Clock::now();
    UpdateWindow(editor.Handle());
    Displayed();
    openings.push_back(Milliseconds(Clock::now() - start));
    madeTimes.push_back(Milliseconds(made - start));
    if (run < 9) {
      editor.HandOnAndClose();
      Pump();
    }
  }
  std::printf("opening to painted: median %.1f ms over %zu openings, of which the window made %.1f ms\n",
              Median(openings), openings.size(), Median(madeTimes));



  // 200 objects, every kind in turn, drawn as the user draws them.
  const HWND window = editor.Handle();
  const WPARAM tools[] = {'L', 'A', 'R', 'E', 'P', 'H'};
  std::mt19937 random(38);
  std::uniform_real_distribution<double> place(0.05, 0.85), size(0.02, 0.12);
  for (int i = 0; i < 200; ++i) {
    SendMessageW(window, WM_KEYDOWN, tools[i % 6], 0);
    const double x = place(random), y = place(random);
    Drag(window, At(window, x, y), At(window, x + size(random), y + size(random)), i % 6 >= 4 ? 20 : 4);
  }
  UpdateWindow(window);
  Pump();
  // The last object lies on top: a press on its far end picks it.
  SendMessageW(window, WM_KEYDOWN, 'V', 0);
  SendMessageW(window, WM_KEYDOWN, 'L', 0);
  const double x = 0.9, y = 0.9;
  Drag(window, At(window, x - 0.05, y - 0.05), At(window, x, y), 4);
  SendMessageW(window, WM_KEYDOWN, 'V', 0);
  UpdateWindow(window);
  Pump();
  whileOpen = UsedMegabytes();

  std::vector<double> moves;
  const LPARAM grip = At(window, x - 0.025, y - 0.025);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, grip);
  UpdateWindow(window);
  for (int i = 1; i <= 300; ++i) {
    const int dx = (i % 60 < 30 ? i % 30 : 30 - i % 30) * 3;
    const LPARAM to = MAKELPARAM(LOWORD(grip) - dx, HIWORD(grip) - dx / 2);
    const Clock::time_point start = Clock::now();
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, to);
    UpdateWindow(window);
    Displayed();
    moves.push_back(Milliseconds(Clock::now() - start));
  }
  SendMessageW(window, WM_LBUTTONUP, 0, grip);
  std::printf("drag of one object among 201 to its paint done: median %.2f ms, 99th percentile %.2f ms over %zu moves\n",
              Median(moves), Percentile(moves, 0.99), moves.size());
  std::printf("memory while open beyond the shot: %.1f MB, %.2f pictures of the shot's size (the shot itself is one "
              "more)\n",
              whileOpen - beforeOpen, (whileOpen - beforeOpen) / pictureMegabytes);
  // The least a window showing the shot costs here: a back buffer of the shot's size filled from
  // it, and a plain window of the editor's size shown with the buffer blitted into it.
  std::vector<double> reference, filled;
  WNDCLASSW plain{};
  plain.lpfnWndProc = DefWindowProcW;
  plain.hInstance = GetModuleHandleW(nullptr);
  plain.lpszClassName = L"TessellumEditorTimingPlain";
  RegisterClassW(&plain);
  RECT frame;
  GetWindowRect(editor.Handle(), &frame);
  for (int run = 0; run < 10; ++run) {
    const Clock::time_point start = Clock::now();
    tessellum::Image buffer = tessellum::NewDibImage(shot.Width(), shot.Height(), 32, {});
    for (int y = 0; y < shot.Height(); ++y) std::memcpy(buffer.Row(y), shot.Row(y), static_cast<size_t>(shot.Width()) * 4);
    filled.push_back(Milliseconds(Clock::now() - start));
    HWND plainWindow = CreateWindowExW(0, plain.lpszClassName, L"", WS_OVERLAPPEDWINDOW, frame.left, frame.top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, plain.hInstance,
                                  nullptr);
    ShowWindow(plainWindow, SW_SHOW);
    HDC dc = GetDC(plainWindow);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, static_cast<tessellum::DibSectionPixels*>(buffer.Storage())->Bitmap());
    BitBlt(dc, 0, 0, shot.Width(), shot.Height(), memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(plainWindow, dc);
    Displayed();
    reference.push_back(Milliseconds(Clock::now() - start));
    DestroyWindow(plainWindow);
    Pump();
  }
  std::printf("opening against a plain window showing a filled back buffer 1:1: median %.1f ms (the editor %.2f x), of which the "
              "buffer filled %.1f ms\n",
              Median(reference), Median(openings) / Median(reference), Median(filled));
  editor.HandOnAndClose();
  Pump();
  return 0;
}
