// Wine's floor for a whole process that touches the window system: it asks the screen's size and
// ends. A one-shot run of the program is measured against it. With "copy" it also copies the whole
// screen into a bitmap, as a one-shot run must: the floor of a process that takes a screenshot,
// the window system's start-up under Wine included. With "window" it first makes one hidden
// top-level window, as every program that owns a tray icon, hotkeys or message boxes does: under
// Wine a process's first such window costs some 20 ms that no later one does.
#include <windows.h>

#include <cwchar>

namespace {

bool CopyScreen() {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  const bool copied = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY | CAPTUREBLT) != FALSE;
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return copied;
}

bool MakeHiddenWindow(HINSTANCE instance) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"WineFloorWindow";
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, windowClass.lpszClassName, L"Floor", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                         CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr) != nullptr;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  if (std::wcsstr(commandLine, L"window") && !MakeHiddenWindow(instance)) return 1;
  if (std::wcsstr(commandLine, L"copy")) return CopyScreen() ? 0 : 1;
  return GetSystemMetrics(SM_CXSCREEN) > 0 ? 0 : 1;
}
