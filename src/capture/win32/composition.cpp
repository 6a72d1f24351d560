#include "capture/win32/composition.h"

namespace tessellum {

namespace {

constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS

using GetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
using IsCompositionEnabled = HRESULT(WINAPI*)(BOOL*);

template <typename Function>
Function CompositionFunction(const char* name) {
  static const HMODULE library = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

GetWindowAttribute CompositionAttributeReader() {
  static const auto reader = CompositionFunction<GetWindowAttribute>("DwmGetWindowAttribute");
  return reader;
}

}  // namespace

std::optional<Rect> VisibleFrame(HWND window) {
  const GetWindowAttribute read = CompositionAttributeReader();
  RECT frame{};
  if (!read || FAILED(read(window, kExtendedFrameBounds, &frame, sizeof frame))) return std::nullopt;
  return Rect{frame.left, frame.top, frame.right, frame.bottom};
}

bool CompositionOn() {
  static const auto isEnabled = CompositionFunction<IsCompositionEnabled>("DwmIsCompositionEnabled");
  BOOL enabled = FALSE;
  return isEnabled && SUCCEEDED(isEnabled(&enabled)) && enabled;
}

std::optional<Rect> WindowRectangle(HWND window) {
  RECT frame{};
  if (!GetWindowRect(window, &frame)) return std::nullopt;
  return Rect{frame.left, frame.top, frame.right, frame.bottom};
}

}  // namespace tessellum
