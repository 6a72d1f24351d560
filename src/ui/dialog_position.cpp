#include "ui/dialog_position.h"

#include <cwchar>

#include "image/window_placement.h"

namespace tessellum::ui {

namespace {

constexpr const wchar_t* kPlacedProperty = L"TessellumDialogPlaced";
constexpr const wchar_t* kProcedureProperty = L"TessellumDialogProcedure";
constexpr const wchar_t* kUserPlacedProperty = L"TessellumDialogUserPlaced";
HWND placingFor = nullptr;
HHOOK activationHook = nullptr;

Rect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Moves `dialog` as little as needed to lie inside the work area of its monitor.
void KeepInsideWorkArea(HWND dialog) {
  RECT rect;
  if (!GetWindowRect(dialog, &rect)) return;
  MONITORINFO info{sizeof info};
  if (!GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &info)) return;
  // Centred on itself, it stays where it is unless it leaves the work area.
  const Rect placed = tessellum::PlaceWindow(FromRect(rect), FromRect(rect), FromRect(info.rcWork));
  if (placed.left == rect.left && placed.top == rect.top) return;
  SetWindowPos(dialog, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A dialog may still grow once shown (the file dialogs do at a high DPI): until the user moves or
// sizes it, each change of its size keeps it inside the work area.
LRESULT CALLBACK PlacedDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto original = reinterpret_cast<WNDPROC>(GetPropW(dialog, kProcedureProperty));
  if (!original) return DefWindowProcW(dialog, message, wParam, lParam);
  switch (message) {
    case WM_ENTERSIZEMOVE:
      SetPropW(dialog, kUserPlacedProperty, reinterpret_cast<HANDLE>(1));
      break;
    case WM_WINDOWPOSCHANGED: {
      const LRESULT result = CallWindowProcW(original, dialog, message, wParam, lParam);
      const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!(position->flags & SWP_NOSIZE) && !GetPropW(dialog, kUserPlacedProperty)) KeepInsideWorkArea(dialog);
      return result;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      RemovePropW(dialog, kProcedureProperty);
      RemovePropW(dialog, kUserPlacedProperty);
      RemovePropW(dialog, kPlacedProperty);
      break;
    default:
      break;
  }
  return CallWindowProcW(original, dialog, message, wParam, lParam);
}

void KeepInsideWhenResized(HWND dialog) {
  const auto original = GetWindowLongPtrW(dialog, GWLP_WNDPROC);
  if (!original) return;
  SetPropW(dialog, kProcedureProperty, reinterpret_cast<HANDLE>(original));
  SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PlacedDialogProcedure));
}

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
      KeepInsideWhenResized(window);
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
  const Rect placed = tessellum::PlaceWindow(FromRect(rect), anchor, workArea);
  SetWindowPos(dialog, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tessellum::ui
