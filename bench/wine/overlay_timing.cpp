// Under Wine: the area overlay timed in this process on the program's own window, at the size of
// the desktop. From a pointer move to its paint done, pointing (loupe and the size label of the
// window under the pointer) and drawing (the rectangle growing, its label live), median and 99th
// percentile; and from the start of an opening (the screen's copy) to the overlay painted, against
// a bare copy of the screen plus the showing of a plain top-level window of that size, in turn.
// Prints figures; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "capture/monitors.h"
#include "capture/win32/area_overlay.h"
#include "capture/win32/screen_capture.h"
#include "timing.h"

namespace {

using namespace timing;

class NoTexts : public tessellum::StringTable {
 public:
  std::string Text(int) const override { return {}; }
};

double Percentile(std::vector<double> values, double part) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return 0;
  return values[std::min(values.size() - 1, static_cast<size_t>(part * static_cast<double>(values.size())))];
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// A target for the pointer: a plain window, outlined and labelled while no rectangle is drawn.
HWND PlainWindow(const tessellum::Rect& rect, const wchar_t* className) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = className;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  RegisterClassW(&wc);
  return CreateWindowExW(0, className, L"", WS_POPUP, rect.left, rect.top, rect.Width(), rect.Height(), nullptr,
                         nullptr, wc.hInstance, nullptr);
}

// The pointer moved to `to` and the overlay's paint of it done, in milliseconds.
double MoveAndPaint(HWND overlay, POINT to, bool buttonDown) {
  const Clock::time_point start = Clock::now();
  SetCursorPos(to.x, to.y);
  POINT client = to;
  ScreenToClient(overlay, &client);
  SendMessageW(overlay, WM_MOUSEMOVE, buttonDown ? MK_LBUTTON : 0, MAKELPARAM(client.x, client.y));
  UpdateWindow(overlay);
  GdiFlush();
  return Milliseconds(Clock::now() - start);
}

void Report(const char* what, const std::vector<double>& times) {
  std::printf("%s: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms over %zu moves\n", what, Median(times),
              Percentile(times, 0.99), *std::max_element(times.begin(), times.end()), times.size());
}

}  // namespace

int wmain() {
  constexpr int kOpenings = 15;
  constexpr int kMoves = 400;
  const std::vector<tessellum::Monitor> monitors = tessellum::DesktopMonitors();
  const tessellum::Rect desktop = tessellum::BoundsOfAll(monitors);
  std::printf("overlay on %zu monitors, %dx%d\n", monitors.size(), desktop.Width(), desktop.Height());
  NoTexts texts;
  tessellum::Strings strings(texts);
  tessellum::GdiScreen screen;
  tessellum::AreaOverlay overlay(strings);
  const tessellum::Monitor& primary = monitors.front();
  const tessellum::Rect& m = primary.bounds;
  HWND target = PlainWindow({m.left + m.Width() / 4, m.top + m.Height() / 4, m.right - m.Width() / 4,
                             m.bottom - m.Height() / 4}, L"TessellumOverlayTimingTarget");
  ShowWindow(target, SW_SHOWNOACTIVATE);
  UpdateWindow(target);
  Pump();

  // Openings: the copy of the screen and the overlay painted, against a bare copy and a plain
  // window of the desktop's size shown and painted, in turn.
  std::vector<double> opened, reference;
  WNDCLASSW plain{};
  plain.lpfnWndProc = DefWindowProcW;
  plain.hInstance = GetModuleHandleW(nullptr);
  plain.lpszClassName = L"TessellumOverlayTimingPlain";
  plain.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterClassW(&plain);
  for (int run = 0; run < kOpenings; ++run) {
    Clock::time_point start = Clock::now();
    BareCopyOf(desktop.left, desktop.top, desktop.Width(), desktop.Height());
    HWND window = CreateWindowExW(WS_EX_TOPMOST, plain.lpszClassName, L"", WS_POPUP, desktop.left, desktop.top,
                                  desktop.Width(), desktop.Height(), nullptr, nullptr, plain.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    GdiFlush();
    reference.push_back(Milliseconds(Clock::now() - start));
    DestroyWindow(window);
    Pump();

    start = Clock::now();
    tessellum::Image frozen;
    if (!screen.CaptureScreenRect(desktop, false, frozen) ||
        !overlay.Open(nullptr, std::move(frozen), desktop, [](std::optional<tessellum::AreaOverlay::Area>) {})) {
      std::printf("the overlay did not open\n");
      return 1;
    }
    GdiFlush();
    opened.push_back(Milliseconds(Clock::now() - start));
    if (run + 1 < kOpenings) overlay.Cancel();
    Pump();
  }
  std::printf("opening, %dx%d: the screen's copy to the overlay painted median %.1f ms; a bare copy and a plain "
              "window shown median %.1f ms (%.2f x), over %d openings each\n",
              desktop.Width(), desktop.Height(), Median(opened), Median(reference), Median(opened) / Median(reference),
              kOpenings);

  // Pointing: the loupe follows the pointer over the target, whose outline and label stay.
  HWND shown = nullptr;
  for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
    wchar_t name[64];
    GetClassNameW(hwnd, name, 64);
    if (std::wstring(name) == L"TessellumAreaOverlay" && IsWindowVisible(hwnd)) shown = hwnd;
  }
  if (!shown) {
    std::printf("the overlay is not shown\n");
    return 1;
  }
  const POINT centre{(m.left + m.right) / 2, (m.top + m.bottom) / 2};
  std::vector<double> pointing;
  for (int move = 0; move < kMoves; ++move) {
    pointing.push_back(MoveAndPaint(shown, {centre.x + (move % 40) * 3, centre.y + (move / 40) * 3}, false));
    Pump();
  }
  Report("pointer move to paint done, pointing with the loupe and the label", pointing);

  // Drawing: the rectangle grows from the press, its label and the loupe with it.
  POINT from{m.left + m.Width() / 8, m.top + m.Height() / 8};
  POINT fromClient = from;
  ScreenToClient(shown, &fromClient);
  SetCursorPos(from.x, from.y);
  SendMessageW(shown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromClient.x, fromClient.y));
  std::vector<double> drawing;
  for (int move = 1; move <= kMoves; ++move) {
    drawing.push_back(MoveAndPaint(shown, {from.x + move * 4, from.y + move * 2}, true));
    Pump();
  }
  Report("pointer move to paint done, drawing with the loupe and the label", drawing);
  overlay.Cancel();
  DestroyWindow(target);
  return 0;
}
