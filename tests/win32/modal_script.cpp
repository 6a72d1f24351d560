#include "modal_script.h"

#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>

#include "ui/text.h"

namespace tessellum::testing {

namespace {

ModalScript* running = nullptr;

BOOL CALLBACK FindActiveDialog(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  // A dialog under a message box is disabled: the enabled one is the one waiting for input.
  if (IsWindowVisible(window) && IsWindowEnabled(window) && std::wstring(name) == L"#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

ModalScript::ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
  running = this;
  timer_ = SetTimer(nullptr, 0, 50, &ModalScript::Tick);
}

ModalScript::~ModalScript() {
  KillTimer(nullptr, timer_);
  running = nullptr;
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (running) running->OnTick();
}

void ModalScript::OnTick() {
  HWND active = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindActiveDialog, reinterpret_cast<LPARAM>(&active));
  if (!active || std::find(handled_.begin(), handled_.end(), active) != handled_.end()) return;
  handled_.push_back(active);
  if (WindowTitle(active) == L"Tessellum") {
    seen_.push_back("box " + MessageBoxText(active));
  } else {
    seen_.push_back("dialog " + DialogFileName(active));
  }
  if (seen_.size() <= steps_.size()) {
    steps_[seen_.size() - 1](active);
  } else {
    Press(active, IDCANCEL);  // more windows than the script knows: get out
  }
}

std::wstring WindowTitle(HWND window) {
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  return title;
}

std::string MessageBoxText(HWND box) {
  wchar_t text[4096] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 4096);
  return ui::Narrow(text);
}

std::string DialogFileName(HWND dialog) {
  wchar_t name[MAX_PATH] = {};
  SendMessageW(dialog, CDM_GETSPEC, MAX_PATH, reinterpret_cast<LPARAM>(name));
  return ui::Narrow(name);
}

void Press(HWND window, int button) { PostMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

void SaveAs(HWND dialog, const std::string& name) {
  SendMessageW(dialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(ui::Widen(name).c_str()));
  Press(dialog, IDOK);
}

}  // namespace tessellum::testing
