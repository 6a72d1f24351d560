#include "app/win32/tray_icon.h"

#include <commctrl.h>

#include <iterator>

#include "resource.h"
#include "ui/system_function.h"

namespace tessellum {

namespace {

// Copies `text` into a fixed field of the record, cut to fit and zero-ended.
template <size_t N>
void CopyInto(wchar_t (&field)[N], const std::wstring& text) {
  const size_t length = text.copy(field, N - 1);
  field[length] = L'\0';
}

}  // namespace

TrayIcon::~TrayIcon() {
  if (iconOwned_ && icon_) DestroyIcon(icon_);
}

HICON TrayIcon::Icon() {
  if (icon_) return icon_;
  // LoadIconMetric picks the icon's best image for the tray's size at the system's DPI, where
  // LoadImage would scale the nearest one; comctl32 has it from Vista on, and a system without it
  // gets the image LoadImage finds.
  using LoadIconMetricFunction = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, HICON*);
  const auto loadIconMetric =
      ui::FunctionIn<LoadIconMetricFunction>(LoadLibraryW(L"comctl32.dll"), "LoadIconMetric");
  if (loadIconMetric && SUCCEEDED(loadIconMetric(GetModuleHandleW(nullptr), L"TRAYICON", LIM_SMALL, &icon_)) &&
      icon_) {
    iconOwned_ = true;
    return icon_;
  }
  icon_ = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"TRAYICON", IMAGE_ICON,
                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  iconOwned_ = false;
  return icon_;
}

NOTIFYICONDATAW TrayIcon::Record(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner_;
  data.uID = TRAY_ICON_ID;
  data.uFlags = flags;
  return data;
}

bool TrayIcon::Show(HWND owner) {
  owner_ = owner;
  // NIF_SHOWTIP: in the fourth version the shell shows the standard tip only when asked to.
  NOTIFYICONDATAW data = Record(NIF_ICON | NIF_MESSAGE | NIF_TIP | NIF_SHOWTIP);
  data.uCallbackMessage = WM_TRAYICON;
  data.hIcon = Icon();
  CopyInto(data.szTip, tip_.empty() ? std::wstring(L"Tessellum") : tip_);
  // Modifying an icon the shell already has keeps it in its place; adding covers a new shell,
  // which is then told the version; one that refuses it keeps sending the first version's callback.
  if (Shell_NotifyIconW(NIM_MODIFY, &data)) {
    shown_ = true;
  } else {
    shown_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    if (shown_) {
      data.uVersion = NOTIFYICON_VERSION_4;
      version4_ = Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
    }
  }
  return shown_;
}

void TrayIcon::SetTip(const std::wstring& tip) {
  if (tip == tip_) return;
  tip_ = tip;
  if (!shown_) return;
  NOTIFYICONDATAW data = Record(NIF_TIP | NIF_SHOWTIP);
  CopyInto(data.szTip, tip_.empty() ? std::wstring(L"Tessellum") : tip_);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

bool TrayIcon::ShowBalloon(const std::wstring& text) {
  if (!shown_) return false;
  NOTIFYICONDATAW data = Record(NIF_INFO);
  CopyInto(data.szInfo, text);
  CopyInto(data.szInfoTitle, L"Tessellum");
  data.dwInfoFlags = NIIF_WARNING;
  data.uTimeout = 10000;  // only before Vista: later the system's accessibility setting decides
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool TrayIcon::ShowNotice(const std::wstring& title, const std::wstring& text, HICON picture) {
  if (!shown_) return false;
  NOTIFYICONDATAW data = Record(NIF_INFO);
  CopyInto(data.szInfo, text);
  CopyInto(data.szInfoTitle, title);
  data.dwInfoFlags = NIIF_USER | NIIF_RESPECT_QUIET_TIME | (picture ? NIIF_LARGE_ICON : 0);
  data.hBalloonIcon = picture;
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void TrayIcon::Hide() {
  if (!owner_) return;
  NOTIFYICONDATAW data = Record(0);
  Shell_NotifyIconW(NIM_DELETE, &data);
  shown_ = false;
}

}  // namespace tessellum
