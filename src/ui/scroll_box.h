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

  // The mouse wheel moves by this many pixels a notch; 0 leaves the wheel to the default handling.
  void SetWheelStep(int pixels) { wheelStep_ = pixels; }

  int Position() const { return position_; }
  void ScrollTo(int position);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void UpdateRange();
  int MaxPosition() const;

  HWND page_ = nullptr;
  int position_ = 0;
  int wheelStep_ = 0;
  int pageHeight_ = 0;
};

}  // namespace tessellum::ui
