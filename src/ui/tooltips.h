// The tooltips of a window's controls: one tooltip window for all of them, showing each control's
// text while the pointer rests on it, whether the control is enabled or not.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace tessellum::ui {

class Tooltips {
 public:
  Tooltips() = default;
  Tooltips(const Tooltips&) = delete;
  Tooltips& operator=(const Tooltips&) = delete;
  ~Tooltips();

  // `control`'s tip, a child of `parent`; a tip in view shows a new text at once.
  void Set(HWND parent, HWND control, const std::wstring& text);
  // The control was moved or sized: its tip follows.
  void Follow(HWND control);

 private:
  // Each control is two tools: itself, which gets the mouse messages while it is enabled, and its
  // place in the parent, which gets them while it is disabled.
  struct Tip {
    HWND parent = nullptr;
    std::wstring text;
  };
  void Apply(HWND control, Tip& tip, UINT message);

  HWND window_ = nullptr;
  std::map<HWND, Tip> tips_;
};

}  // namespace tessellum::ui
