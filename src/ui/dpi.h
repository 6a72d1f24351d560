// The main window is laid out in pixels at 96 DPI; these scale that layout to the DPI of the
// monitor a window is on. The functions of newer Windows are looked up at run time, so that the
// program still starts where they are missing, at the system's DPI.
#pragma once

#include <windows.h>

namespace tessellum::ui {

inline constexpr int kDefaultDpi = 96;

// The DPI of the monitor the window is on.
int DpiOf(HWND window);

// The DPI of a monitor (Windows 8.1 and later); the system's DPI where the system cannot tell.
int DpiOfMonitor(HMONITOR monitor);

// `pixels` at 96 DPI, at `dpi`.
inline int ScaleToDpi(int pixels, int dpi) { return MulDiv(pixels, dpi, kDefaultDpi); }

// A system metric (a scroll bar's width, a small icon's size) at `dpi`.
int SystemMetricForDpi(int index, int dpi);

// A page made from a dialog template is scaled by the program alone when its window moves to a
// monitor of another DPI: the system's own scaling of dialogs and of their controls (Windows 10
// 1703 and later, per-monitor aware programs) is turned off for it, so that it is not scaled twice.
void ScaleDialogOurselves(HWND dialog);

// Moves and sizes every control of such a page, and the page, from one DPI to another, and gives
// them the dialog font made for the new one.
void RescaleDialog(HWND dialog, int from, int to, HFONT font);

// The window rectangle around a client rectangle, with the frame's sizes at `dpi`.
void AdjustFrameForDpi(RECT* rect, DWORD style, DWORD exStyle, int dpi);

}  // namespace tessellum::ui
