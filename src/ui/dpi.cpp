/*
 * Answers DPI and size questions with functions looked up by name, and falls back to older calls
 * where the lookup or the call itself yields nothing. Each pointer found is kept in a
 * function-local static, so the search runs once, at the first call. ScaleDialogOurselves and
 * RescaleDialog belong together: the first turns the system's scaling off, the second does that
 * work in its place.
 */
#include "ui/dpi.h"

#include "ui/system_function.h"
#include "ui/window.h"

namespace tessellum::ui {

namespace {

template <typename Function>
Function User32Function(const char* name) {
  return FunctionIn<Function>(GetModuleHandleW(L"user32.dll"), name);
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDefaultDpi;
}

}  // namespace

int DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow && window) {
    // Zero means that the call failed, for example on a window already destroyed; the screen's DPI
    // then stands in.
    if (UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
  }
  return ScreenDpi();
}

int DpiOfMonitor(HMONITOR monitor) {
  using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  // The library is left loaded, because the static pointer leads into it for the rest of the run.
  static const auto forMonitor = FunctionIn<GetDpiForMonitorFunction>(
      LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
  UINT x = 0, y = 0;
  // 0: MDT_EFFECTIVE_DPI, what the monitor's scale setting gives.
  if (forMonitor && monitor && SUCCEEDED(forMonitor(monitor, 0, &x, &y)) && y > 0) return static_cast<int>(y);
  return ScreenDpi();
}

int SystemMetricForDpi(int index, int dpi) {
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  static const auto forDpi = User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  if (forDpi) return forDpi(index, static_cast<UINT>(dpi));
  // The plain metric is for the screen's DPI: with 96 there, 17 pixels become 26 at 144 (25.5,
  // which MulDiv rounds).
  return MulDiv(GetSystemMetrics(index), dpi, ScreenDpi());
}

void ScaleDialogOurselves(HWND dialog) {
  using DialogBehaviour = BOOL(WINAPI*)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);
  using ControlBehaviour =
      BOOL(WINAPI*)(HWND, DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS, DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS);
  static const auto forDialog = User32Function<DialogBehaviour>("SetDialogDpiChangeBehavior");
  static const auto forControl = User32Function<ControlBehaviour>("SetDialogControlDpiChangeBehavior");
  if (forDialog) forDialog(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
  if (!forControl) return;
  const auto off = static_cast<DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS>(DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT);
  // Walks the direct children that exist now, so the call belongs after the controls are made.
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    forControl(control, off, off);
  }
}

void AdjustFrameForDpi(RECT* rect, DWORD style, DWORD exStyle, int dpi) {
  using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto forDpi = User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
  if (forDpi && forDpi(rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) return;
  AdjustWindowRectEx(rect, style, FALSE, exStyle);
}

void RescaleDialog(HWND dialog, int from, int to, HFONT font) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT rect = RectInParent(child);
    // A control borrows the font without copying it, so the caller has to keep it alive while the
    // page uses it.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // SWP_NOZORDER also keeps the walk intact: without it the null second argument would raise
    // each child to the top and reorder the chain being followed.
    SetWindowPos(child, nullptr, MulDiv(rect.left, to, from), MulDiv(rect.top, to, from),
                 MulDiv(rect.right - rect.left, to, from), MulDiv(rect.bottom - rect.top, to, from),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  RECT rect;
  GetClientRect(dialog, &rect);
  // The client size goes in as the window size, which fits a page without a frame of its own.
  SetWindowPos(dialog, nullptr, 0, 0, MulDiv(rect.right, to, from), MulDiv(rect.bottom, to, from),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tessellum::ui
