// A vertically scrolling box that hosts one child page taller than itself.
#pragma once

#include <windows.h>

#include "ui/window.h"

namespace tessellum::ui {

class ScrollBox : public Window {
 public:
  bool Create(HWND parent, int id, const RECT& bounds);

  // Hosts `page` (a child of this box), sized to the box's width.
  void SetPage(HWND page);
  HWND Page() const { return page_; }

  int Position() const { return position_; }
  void ScrollTo(int position);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void UpdateRange();
  int MaxPosition() const;
  // A line of the page's font, the step of the scroll bar's arrows.
  int LineHeight() const;
  // Pixels per notch by the system's wheel setting: its lines of the page's font, or a screenful.
  int WheelStep() const;

  HWND page_ = nullptr;
  int position_ = 0;
  // What is left of the wheel's turns below one pixel of scrolling, kept for the next turn.
  int wheelRest_ = 0;
  int pageHeight_ = 0;
};

}  // namespace tessellum::ui
