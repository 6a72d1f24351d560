#include "ui/dialog_position.h"

#include <cwchar>

#include "app/dialog_placement.h"

namespace tessellum::ui {

namespace {

constexpr const wchar_t* kPlacedProperty = L"TessellumDialogPlaced";
HWND placingFor = nullptr;
HHOOK activationHook = nullptr;

Rect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wcscmp(name, L"#32770") == 0 && !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
}

LRESULT CALLBACK OnActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (IsDialog(window) && !GetPropW(window, kPlacedProperty)) {
      SetPropW(window, kPlacedProperty, reinterpret_cast<HANDLE>(1));
      PlaceDialog(window, placingFor);
    }
  }
  return CallNextHookEx(activationHook, code, wParam, lParam);
}

}  // namespace

void PlaceDialogsOfThisThread(HWND mainWindow) {
  placingFor = mainWindow;
  if (!activationHook) activationHook = SetWindowsHookExW(WH_CBT, OnActivation, nullptr, GetCurrentThreadId());
}

Rect DialogWorkArea(HWND mainWindow) {
  HMONITOR monitor;
  if (mainWindow && IsWindowVisible(mainWindow)) {
    monitor = MonitorFromWindow(mainWindow, MONITOR_DEFAULTTONEAREST);
  } else {
    POINT cursor{};
    GetCursorPos(&cursor);
    monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST);
  }
  MONITORINFO info{sizeof info};
  GetMonitorInfoW(monitor, &info);
  return FromRect(info.rcWork);
}

void PlaceDialog(HWND dialog, HWND mainWindow) {
  RECT rect;
  if (!GetWindowRect(dialog, &rect)) return;
  const Rect workArea = DialogWorkArea(mainWindow);
  Rect anchor = workArea;
  RECT window;
  if (mainWindow && IsWindowVisible(mainWindow) && GetWindowRect(mainWindow, &window)) anchor = FromRect(window);
  const Rect placed = tessellum::PlaceDialog(FromRect(rect), anchor, workArea);
  SetWindowPos(dialog, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tessellum::ui
