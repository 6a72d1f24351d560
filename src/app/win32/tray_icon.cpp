#include "app/win32/tray_icon.h"

#include <cstring>
#include <iterator>

#include "resource.h"

namespace tessellum {

// The record's first version, with its 64-byte tip, which every shell understands: 88 bytes in a
// 32-bit program, 104 with the 64-bit handles of this one.
static_assert(NOTIFYICONDATAA_V1_SIZE == (sizeof(void*) == 8 ? 104 : 88));

NOTIFYICONDATAA TrayIcon::Record(HWND owner) const {
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = owner;
  data.uID = TRAY_ICON_ID;
  data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  data.uCallbackMessage = WM_TRAYICON;
  data.hIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"TRAYICON", IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  std::strcpy(data.szTip, "Tessellum");
  return data;
}

bool TrayIcon::Show(HWND owner) {
  owner_ = owner;
  NOTIFYICONDATAA data = Record(owner);
  // Modifying an icon the shell already has keeps it in its place; adding covers a new shell.
  shown_ = Shell_NotifyIconA(NIM_MODIFY, &data) || Shell_NotifyIconA(NIM_ADD, &data);
  if (shown_ && !tip_.empty()) ShowTip();
  return shown_;
}

void TrayIcon::SetTip(const std::wstring& tip) {
  if (tip == tip_) return;
  tip_ = tip;
  if (shown_) ShowTip();
}

void TrayIcon::ShowTip() {
  // The wide record of the same first version: a tip in any language, whatever the code page.
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = owner_;
  data.uID = TRAY_ICON_ID;
  data.uFlags = NIF_TIP;
  const std::wstring shown = tip_.empty() ? std::wstring(L"Tessellum") : tip_.substr(0, 63);
  shown.copy(data.szTip, shown.size());
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

bool TrayIcon::ShowBalloon(const std::wstring& text) {
  if (!shown_) return false;
  // The record's second version is the first with a balloon.
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = owner_;
  data.uID = TRAY_ICON_ID;
  data.uFlags = NIF_INFO;
  text.substr(0, std::size(data.szInfo) - 1).copy(data.szInfo, std::size(data.szInfo) - 1);
  std::wstring(L"Tessellum").copy(data.szInfoTitle, std::size(data.szInfoTitle) - 1);
  data.dwInfoFlags = NIIF_WARNING;
  data.uTimeout = 10000;  // only before Vista: later the system's accessibility setting decides
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void TrayIcon::Hide() {
  if (!owner_) return;
  NOTIFYICONDATAA data = Record(owner_);
  Shell_NotifyIconA(NIM_DELETE, &data);
  shown_ = false;
}

}  // namespace tessellum
