#include "ui/tooltips.h"

#include <commctrl.h>

#include "ui/window.h"

namespace tessellum::ui {

Tooltips::~Tooltips() {
  if (window_) DestroyWindow(window_);
}

void Tooltips::Set(HWND parent, HWND control, const std::wstring& text) {
  if (!control) return;
  if (!window_) {
    // Shown also while the window is not the active one: the controls are what a newcomer looks at.
    // Owned by no window: Wine keeps a window whose owned popup is topmost (as a tooltip is) from
    // becoming topmost itself, which the stay-on-top option asks of the main window.
    window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window_) return;
  }
  auto [found, added] = tips_.try_emplace(control, Tip{parent, text});
  found->second.text = text;
  Apply(control, found->second, added ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW);
}

void Tooltips::Follow(HWND control) {
  auto found = tips_.find(control);
  if (found != tips_.end() && window_) Apply(control, found->second, TTM_NEWTOOLRECTW);
}

void Tooltips::Apply(HWND control, Tip& tip, UINT message) {
  for (const bool asPlace : {false, true}) {
    // The place's rectangle only ever changes.
    if (message == TTM_NEWTOOLRECTW && !asPlace) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tooltip watches the mouse messages of the tool's window itself.
    tool.uFlags = TTF_SUBCLASS | (asPlace ? 0 : TTF_IDISHWND);
    tool.hwnd = tip.parent;
    tool.uId = asPlace ? static_cast<UINT_PTR>(GetDlgCtrlID(control)) : reinterpret_cast<UINT_PTR>(control);
    tool.rect = RectInParent(control);
    tool.lpszText = tip.text.data();
    SendMessageW(window_, message, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace tessellum::ui
