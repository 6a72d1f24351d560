// One settings page in a bare top-level window, which hands the page's control notifications
// (WM_PAGECOMMAND, as the main window gets them) to the test, and reads the page's settings.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>

#include "app/win32/page_values.h"
#include "app/win32/settings_page.h"
#include "hotkeys/win32/layout_key_names.h"
#include "lang/translation.h"
#include "resource.h"

namespace tessellum::testing {

class SettingsPageHost {
 public:
  using CommandHandler = std::function<void(int id, int code)>;

  explicit SettingsPageHost(Page page) : page_(page) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSW wc{};
    wc.lpfnWndProc = &SettingsPageHost::WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"TessellumSettingsPageHost";
    RegisterClassW(&wc);
    host_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"page", WS_POPUP, 10, 10,
                            100, 100, nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(host_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    dialog_.CreateChild(GetModuleHandleW(nullptr), PageTemplateId(page), host_);
    RECT size;
    GetWindowRect(Dialog(), &size);
    SetWindowPos(host_, nullptr, 0, 0, size.right - size.left, size.bottom - size.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Dialog(), SW_SHOW);
    ShowWindow(host_, SW_SHOWNOACTIVATE);
    Pump();
  }
  ~SettingsPageHost() {
    onCommand_ = nullptr;
    DestroyWindow(host_);
  }
  SettingsPageHost(const SettingsPageHost&) = delete;
  SettingsPageHost& operator=(const SettingsPageHost&) = delete;

  HWND Window() const { return host_; }
  HWND Dialog() const { return dialog_.Handle(); }
  HWND Item(int id) const { return GetDlgItem(Dialog(), id); }
  SettingsPage& Page() { return dialog_; }
  void OnCommand(CommandHandler handler) { onCommand_ = std::move(handler); }

  // The settings that this page's controls hold, over the defaults of the record.
  Settings Read() {
    std::array<SettingsPage*, 6> pages{};
    pages[static_cast<size_t>(page_)] = &dialog_;
    Settings settings;
    ReadSettingsFromPages(settings, PageSet(pages), keyNames_);
    return settings;
  }

  // A notification as the control would send it, for a control the user cannot reach (disabled).
  void Notify(int id, int code) {
    SendMessageW(Dialog(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(id)));
  }
  // A click on a button, as the mouse gives it (nothing for a disabled one).
  void Click(int id) {
    SendMessageW(Item(id), BM_CLICK, 0, 0);
    Pump();
  }
  bool Enabled(int id) const { return IsWindowEnabled(Item(id)); }

  static void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<SettingsPageHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_PAGECOMMAND && self && self->onCommand_) {
      self->onCommand_(LOWORD(wParam), HIWORD(wParam));
      return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  tessellum::Page page_;
  HWND host_ = nullptr;
  SettingsPage dialog_;
  CommandHandler onCommand_;
  LayoutKeyNames keyNames_;
};

}  // namespace tessellum::testing
