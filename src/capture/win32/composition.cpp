#include "capture/win32/composition.h"

#include "ui/system_function.h"

namespace tessellum {

namespace {

constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS

using GetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
using IsCompositionEnabled = HRESULT(WINAPI*)(BOOL*);

HMODULE CompositionLibrary() {
  static const HMODULE library = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return library;
}

Rect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

std::optional<Rect> VisibleFrame(HWND window) {
  static const auto read = ui::FunctionIn<GetWindowAttribute>(CompositionLibrary(), "DwmGetWindowAttribute");
  RECT frame{};
  if (!read || FAILED(read(window, kExtendedFrameBounds, &frame, sizeof frame))) return std::nullopt;
  return FromRect(frame);
}

bool CompositionOn() {
  static const auto isEnabled = ui::FunctionIn<IsCompositionEnabled>(CompositionLibrary(), "DwmIsCompositionEnabled");
  BOOL enabled = FALSE;
  return isEnabled && SUCCEEDED(isEnabled(&enabled)) && enabled;
}

std::optional<Rect> WindowRectangle(HWND window) {
  RECT frame{};
  if (!GetWindowRect(window, &frame)) return std::nullopt;
  return FromRect(frame);
}

}  // namespace tessellum
