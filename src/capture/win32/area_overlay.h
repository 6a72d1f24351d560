// The area overlay: the frozen desktop at 1:1 in a borderless topmost window over every monitor,
// on which the user drags out the rectangle of an area shot.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "image/image.h"
#include "capture/screen.h"
#include "capture/selection_rules.h"
#include "lang/strings.h"
#include "ui/window.h"

namespace tessellum {

class AreaOverlay : public ui::Window {
 public:
  // A confirmed area: its pixels cut out of the frozen screen, and where it lay on the desktop.
  struct Area {
    Image image;
    Rect rect;
  };
  // How a showing ended: the area, or nothing when it was cancelled. Called once the overlay is
  // hidden and holds no image any more.
  using Closed = std::function<void(std::optional<Area> area)>;

  // The popup's texts come from `strings` in the language current when it opens.
  explicit AreaOverlay(const Strings& strings) : strings_(strings) {}

  // Shows `frozen` over `place` (virtual-screen coordinates, the picture's size), owned by `owner`,
  // with a fresh selection; the window is made on the first showing and only hidden between
  // showings. False when it could not be made.
  bool Open(HWND owner, Image frozen, const Rect& place, Closed closed);

  bool Visible() const { return shown_; }

  // Ends the showing without a shot, as Esc does; nothing when it is not shown.
  void Cancel();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Takes the selection when there is one; otherwise the overlay stays open.
  void Confirm();
  void Finish(std::optional<Area> area);
  void Carry(OverlayCommands commands);
  void PollKeys();
  void ShowPopup();
  // Repaints what the rectangle covered before and covers now, and shows the right cursor.
  void Changed(const Rect& before, bool wasVisible);
  void UpdateCursor();
  void Paint();
  POINT CursorPosition() const;

  const Strings& strings_;
  Image frozen_;
  HBITMAP frozenBitmap_ = nullptr;  // the DIB section of `frozen_`
  Closed closed_;
  Rect place_{};
  bool shown_ = false;
  AreaSelection selection_{0, 0};
};

}  // namespace tessellum
