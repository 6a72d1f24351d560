// What the Wine timings share: the clock, medians and percentiles, the message pump, and the
// reference every figure is set against, a bare copy of the whole screen.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace timing {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The value below which `part` (0 to 1) of the values lie.
inline double Percentile(std::vector<double> values, double part) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return 0;
  return values[std::min(values.size() - 1, static_cast<size_t>(part * static_cast<double>(values.size())))];
}

// Every message waiting for the thread, dispatched.
inline void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// A rectangle of the desktop copied into a fresh DIB section, and nothing else.
inline void BareCopyOf(int left, int top, int width, int height, DWORD operation = SRCCOPY) {
  HDC display = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(display);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, width, height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, display, left, top, operation);
  GdiFlush();
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, display);
}

// The reference: the whole screen copied into a DIB section, as a shot begins, and nothing else.
inline double BareScreenCopy(int runs) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    BareCopyOf(0, 0, width, height, SRCCOPY | CAPTUREBLT);
    times.push_back(Milliseconds(Clock::now() - start));
  }
  const double median = Median(times);
  std::printf("bare screen copy, %dx%d: median %.1f ms over %d copies\n", width, height, median, runs);
  return median;
}

}  // namespace timing
