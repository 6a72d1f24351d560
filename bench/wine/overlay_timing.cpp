// Under Wine: the area overlay timed in this process on the program's own window, at the size of
// the desktop. From a pointer move to its paint done, pointing (loupe and the size label of the
// window under the pointer) and drawing (the rectangle growing, its label live), median and 99th
// percentile, with where the time of the longest moves went, and the pointer entering a window
// apart (its whole area turns bright); and from the start of an opening (the screen's copy) to the overlay painted, against
// a bare copy of the screen plus the showing of a plain top-level window of that size, in turn,
// with the two copies' share.
// Prints figures; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "capture/monitors.h"
#include "capture/win32/area_overlay.h"
#include "capture/win32/screen_capture.h"
#include "no_texts.h"
#include "timing.h"

namespace {

using namespace timing;

// Under Wine a window's pixels reach the display when its thread next waits for messages: an
// opening is done once that has happened.
void Displayed() {
  GdiFlush();
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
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

// One pointer move in its phases, in milliseconds: the pointer put there, the overlay's handling of
// the move (what to draw, what to repaint), and its paint done.
struct Move {
  double place = 0, handle = 0, paint = 0;
  double Total() const { return place + handle + paint; }
};

// The pointer moved to `to` and the overlay's paint of it done.
Move MoveAndPaint(HWND overlay, POINT to, bool buttonDown) {
  Move move;
  Clock::time_point start = Clock::now();
  SetCursorPos(to.x, to.y);
  POINT client = to;
  ScreenToClient(overlay, &client);
  Clock::time_point now = Clock::now();
  move.place = Milliseconds(now - start);
  start = now;
  SendMessageW(overlay, WM_MOUSEMOVE, buttonDown ? MK_LBUTTON : 0, MAKELPARAM(client.x, client.y));
  now = Clock::now();
  move.handle = Milliseconds(now - start);
  start = now;
  UpdateWindow(overlay);
  GdiFlush();
  move.paint = Milliseconds(Clock::now() - start);
  return move;
}

// The figures of the moves, and where the time of the longest ones went.
void Report(const char* what, const std::vector<Move>& moves) {
  std::vector<double> times;
  for (const Move& move : moves) times.push_back(move.Total());
  std::printf("%s: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms over %zu moves\n", what, Median(times),
              Percentile(times, 0.99), *std::max_element(times.begin(), times.end()), times.size());
  std::vector<size_t> order(moves.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return times[a] > times[b]; });
  for (size_t i = 0; i < std::min<size_t>(3, order.size()); ++i) {
    const Move& move = moves[order[i]];
    std::printf("  move %zu: pointer placed %.2f ms, handled %.2f ms, painted %.2f ms\n", order[i], move.place,
                move.handle, move.paint);
  }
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
  std::vector<double> opened, reference, copied, bareCopied;
  WNDCLASSW plain{};
  plain.lpfnWndProc = DefWindowProcW;
  plain.hInstance = GetModuleHandleW(nullptr);
  plain.lpszClassName = L"TessellumOverlayTimingPlain";
  plain.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterClassW(&plain);
  for (int run = 0; run < kOpenings; ++run) {
    Clock::time_point start = Clock::now();
    BareCopyOf(desktop.left, desktop.top, desktop.Width(), desktop.Height());
    bareCopied.push_back(Milliseconds(Clock::now() - start));
    HWND window = CreateWindowExW(WS_EX_TOPMOST, plain.lpszClassName, L"", WS_POPUP, desktop.left, desktop.top,
                                  desktop.Width(), desktop.Height(), nullptr, nullptr, plain.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    Displayed();
    reference.push_back(Milliseconds(Clock::now() - start));
    DestroyWindow(window);
    Pump();

    start = Clock::now();
    tessellum::Image frozen;
    const bool captured = screen.CaptureScreenRect(desktop, false, frozen);
    copied.push_back(Milliseconds(Clock::now() - start));
    if (!captured ||
        !overlay.Open(nullptr, std::move(frozen), desktop, [](std::optional<tessellum::AreaOverlay::Area>) {})) {
      std::printf("the overlay did not open\n");
      return 1;
    }
    Displayed();
    opened.push_back(Milliseconds(Clock::now() - start));
    if (run + 1 < kOpenings) overlay.Cancel();
    Pump();
  }
  std::printf("opening, %dx%d: the screen's copy to the overlay painted median %.1f ms; a bare copy and a plain "
              "window shown median %.1f ms (%.2f x), over %d openings each\n",
              desktop.Width(), desktop.Height(), Median(opened), Median(reference), Median(opened) / Median(reference),
              kOpenings);
  std::printf("  of which the copies: the overlay's %.1f ms, the bare one %.1f ms\n", Median(copied), Median(bareCopied));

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
  // The pointer entering the target from where nothing is outlined: the window's whole area turns
  // bright, so its paint is as large as the window, once per window entered.
  const Move entering = MoveAndPaint(shown, centre, false);
  Pump();
  std::printf("pointer entering a window of %dx%d: %.2f ms (pointer placed %.2f ms, handled %.2f ms, painted %.2f ms)\n",
              m.Width() / 2, m.Height() / 2, entering.Total(), entering.place, entering.handle, entering.paint);
  std::vector<Move> pointing;
  for (int move = 0; move < kMoves; ++move) {
    pointing.push_back(MoveAndPaint(shown, {centre.x + 1 + (move % 40) * 3, centre.y + (move / 40) * 3}, false));
    Pump();
  }
  Report("pointer move to paint done, pointing with the loupe and the label", pointing);

  // Drawing: the rectangle grows from the press, its label and the loupe with it.
  POINT from{m.left + m.Width() / 8, m.top + m.Height() / 8};
  POINT fromClient = from;
  ScreenToClient(shown, &fromClient);
  SetCursorPos(from.x, from.y);
  SendMessageW(shown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromClient.x, fromClient.y));
  std::vector<Move> drawing;
  for (int move = 1; move <= kMoves; ++move) {
    drawing.push_back(MoveAndPaint(shown, {from.x + move * 4, from.y + move * 2}, true));
    Pump();
  }
  Report("pointer move to paint done, drawing with the loupe and the label", drawing);
  overlay.Cancel();
  DestroyWindow(target);
  return 0;
}
