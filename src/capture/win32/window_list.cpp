#include "capture/win32/window_list.h"

#include "capture/win32/composition.h"
#include "ui/system_function.h"

namespace tessellum {

namespace {

constexpr DWORD kCloaked = 14;  // DWMWA_CLOAKED

bool Cloaked(HWND window) {
  using GetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  static const auto read = ui::FunctionIn<GetWindowAttribute>(
      LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "DwmGetWindowAttribute");
  DWORD cloaked = 0;
  return read && SUCCEEDED(read(window, kCloaked, &cloaked, sizeof cloaked)) && cloaked != 0;
}

// The visible controls of `parent`, top to bottom (the order of its child list), and theirs.
std::vector<FrozenWindow> ControlsOf(HWND parent, int depth) {
  std::vector<FrozenWindow> controls;
  // Deeper than any real dialog nests; a bound against a child list that never ends.
  if (depth > 16) return controls;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    const std::optional<Rect> frame = WindowRectangle(child);
    if (!frame || frame->Empty()) continue;
    controls.push_back({*frame, false, ControlsOf(child, depth + 1)});
  }
  return controls;
}

struct Listing {
  HWND except;
  std::vector<FrozenWindow> windows;
};

BOOL CALLBACK AddWindow(HWND window, LPARAM data) {
  auto* listing = reinterpret_cast<Listing*>(data);
  if (window == listing->except || !IsWindowVisible(window) || IsIconic(window)) return TRUE;
  // Windows that let every click through are not what the user points at.
  if (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) return TRUE;
  std::optional<Rect> frame = VisibleFrame(window);
  if (!frame || frame->Empty()) frame = WindowRectangle(window);
  if (!frame || frame->Empty()) return TRUE;
  listing->windows.push_back({*frame, Cloaked(window), ControlsOf(window, 0)});
  return TRUE;
}

}  // namespace

std::vector<FrozenWindow> WindowsOnScreen(HWND except) {
  Listing listing{except, {}};
  // Top to bottom, as the system keeps its z-order.
  EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&listing));
  return listing.windows;
}

}  // namespace tessellum
