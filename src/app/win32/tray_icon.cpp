#include "app/win32/tray_icon.h"

#include <shellapi.h>

#include "resource.h"

namespace tessellum {

NOTIFYICONDATAW TrayIcon::Record(HWND owner) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = TRAY_ICON_ID;
  data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  data.uCallbackMessage = WM_TRAYICON;
  data.hIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"TRAYICON", IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  lstrcpynW(data.szTip, L"Tessellum", ARRAYSIZE(data.szTip));
  return data;
}

bool TrayIcon::Show(HWND owner) {
  owner_ = owner;
  NOTIFYICONDATAW data = Record(owner);
  // Modifying an icon the shell already has keeps it in its place; adding covers a new shell.
  shown_ = Shell_NotifyIconW(NIM_MODIFY, &data) || Shell_NotifyIconW(NIM_ADD, &data);
  return shown_;
}

void TrayIcon::Hide() {
  if (!owner_) return;
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner_;
  data.uID = TRAY_ICON_ID;
  Shell_NotifyIconW(NIM_DELETE, &data);
  shown_ = false;
}

}  // namespace tessellum
