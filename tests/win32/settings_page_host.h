// One settings page in a bare top-level window. The host owns the page, as the pages' owner does in
// the program: the page's control notifications reach it, and it hands them to the page model and
// then to the test.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/win32/page_model.h"
#include "app/win32/page_values.h"
#include "ui/settings_page.h"
#include "hotkeys/win32/layout_key_names.h"
#include "lang/translation.h"
#include "lang/win32/resource_strings.h"
#include "resource.h"

namespace tessellum::testing {

class SettingsPageHost : private ui::DialogOwner {
 public:
  using CommandHandler = std::function<void(int id, int code)>;

  explicit SettingsPageHost(Page page) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSW wc{};
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"TessellumSettingsPageHost";
    RegisterClassW(&wc);
    host_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"page", WS_POPUP, 10, 10,
                            100, 100, nullptr, nullptr, wc.hInstance, nullptr);
    dialog_.CreateChild(GetModuleHandleW(nullptr), PageTemplateId(page), host_, this);
    std::array<SettingsPage*, 6> pages{};
    if (static_cast<size_t>(page) < pages.size()) pages[static_cast<size_t>(page)] = &dialog_;
    SetUpPageControls(PageSet(pages), {});
    // The record starts as the page's template shows it, so that a scenario starts from the look
    // of the page it reads.
    for (const PageBinding& binding : PageBindings()) {
      if (Item(binding.ids[0])) ReadBoundControl(binding, settings_, PageSet(pages), keyNames_);
    }
    model_.Attach(PageSet(pages));
    pages_.emplace(pages);
    ShowPageState(DerivePageState(settings_, RuntimeFacts{}), *pages_, strings_);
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

  // The record the page is a view of: the defaults, and every edit the user made on the page.
  Settings Read() const { return settings_; }
  PageModel& Model() { return model_; }
  // The program puts a record on the page, as a load does.
  void Show(const Settings& settings) {
    settings_ = settings;
    model_.Refresh(true);
    ShowPageState(DerivePageState(settings_, RuntimeFacts{}), *pages_, strings_);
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
  void OnDialogCommand(int id, int code) override {
    // As the pages' owner does: the field edited, then what follows from the record.
    model_.OnControlNotified(id, code);
    ShowPageState(DerivePageState(settings_, RuntimeFacts{}), *pages_, strings_);
    if (onCommand_) onCommand_(id, code);
  }


  HWND host_ = nullptr;
  SettingsPage dialog_;
  CommandHandler onCommand_;
  Settings settings_;
  std::optional<PageSet> pages_;
  LayoutKeyNames keyNames_;
  PageModel model_{settings_, keyNames_};
  ResourceStringTable table_{GetModuleHandleW(nullptr)};
  Strings strings_{table_};
};

}  // namespace tessellum::testing
