#include "app/win32/single_instance.h"

#include <vector>

#include "ui/text.h"

namespace tessellum {

namespace {

constexpr wchar_t kMarkProperty[] = L"UID";
constexpr UINT kHandOverTimeoutMs = 3000;

}  // namespace

bool ClaimFirstInstance() {
  // In the session's own namespace: another user's session runs its own copy.
  static const HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\Tessellum.Instance");
  static const bool first = mutex && GetLastError() != ERROR_ALREADY_EXISTS;
  return first;
}

HWND FindMarkedInstance(HWND own, std::uint32_t marker) {
  wchar_t className[257] = {};
  GetClassNameW(own, className, 256);
  for (HWND other = FindWindowExW(nullptr, nullptr, className, nullptr); other;
       other = FindWindowExW(nullptr, other, className, nullptr)) {
    if (other != own && reinterpret_cast<UINT_PTR>(GetPropW(other, kMarkProperty)) == marker) return other;
  }
  return nullptr;
}

HWND FindOtherInstance(HWND own, std::uint32_t marker) {
  if (HWND other = FindMarkedInstance(own, marker)) return other;
  SetPropW(own, kMarkProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(marker)));
  return own;
}

void SendCommandLine(HWND target, const std::string& utf8Text, HWND sender, ULONG_PTR data) {
  std::wstring wide = ui::Widen(utf8Text);
  int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::vector<char> ansi(static_cast<size_t>(size > 0 ? size : 1), '\0');
  if (size > 0) WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, ansi.data(), size, nullptr, nullptr);
  COPYDATASTRUCT copy{data, static_cast<DWORD>(ansi.size()), ansi.data()};
  // A first instance that hangs, or is busy with a modal box for long, does not hold this one.
  DWORD_PTR reply = 0;
  SendMessageTimeoutW(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&copy),
                      SMTO_ABORTIFHUNG, kHandOverTimeoutMs, &reply);
}

void ActivateOtherInstance(HWND window) {
  HWND owner = reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_HWNDPARENT));
  if (!owner) owner = window;
  if (IsIconic(owner)) ShowWindow(owner, SW_RESTORE);
  SetForegroundWindow(owner);
}

}  // namespace tessellum
