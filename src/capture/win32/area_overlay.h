// The area overlay: the frozen desktop in a borderless topmost window over every monitor, dimmed
// outside the selection, on which the user drags out the rectangle of an area shot or takes a
// window or control with one click; a loupe and a size label show where exactly the pointer is.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "capture/frozen_windows.h"
#include "capture/monitors.h"
#include "capture/overlay_layout.h"
#include "image/image.h"
#include "capture/screen.h"
#include "capture/selection_rules.h"
#include "lang/strings.h"
#include "ui/window.h"

namespace tessellum {

// How the overlay looks when it opens (the user's settings).
struct OverlayLooks {
  bool dimming = true;     // the screen outside the selection at half brightness
  bool loupeAtFirst = true;
};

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
  ~AreaOverlay() override;

  // Shows `frozen` over `place` (virtual-screen coordinates, the picture's size), owned by `owner`,
  // with a fresh selection, and notes the windows on the screen as they are now; the window is made
  // on the first showing and only hidden between showings. False when it could not be made.
  bool Open(HWND owner, Image frozen, const Rect& place, Closed closed, OverlayLooks looks = {});

  bool Visible() const { return shown_; }

  // Ends the showing without a shot, as Esc does; nothing when it is not shown.
  void Cancel();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // What is drawn over the picture; a change repaints only what differs.
  struct Marks {
    Rect bright;       // undimmed and outlined: the selection, or the window under the pointer
    bool handles = false;
    Rect label;
    std::wstring labelText;
    int labelDpi = 96;
    Rect loupe;
    Point pointer;
    int loupeDpi = 96;
    Rect keys;         // the list of keys (F1)
    int keysDpi = 96;
    bool operator==(const Marks&) const = default;
  };

  // Takes the selection when there is one; otherwise the overlay stays open.
  void Confirm();
  void Finish(std::optional<Area> area);
  void Carry(OverlayCommands commands);
  void PollKeys();
  void ShowPopup();
  bool KeyPressed(WPARAM key);
  void CopyColour();
  void UpdateCursor();
  // Works out the marks for the pointer and the selection now, and repaints what they changed.
  void Refresh();
  Marks MarksNow() const;
  void Paint();
  void DrawMarks(HDC dc, const Marks& marks);
  void DrawLoupe(HDC dc, const Marks& marks);
  POINT CursorPosition() const;
  int DpiAt(Point point) const;
  HFONT FontFor(int dpi);
  Size TextSize(const std::wstring& text, int dpi);
  std::wstring LoupeText(Point pointer) const;
  Rect OnDesktop(const Rect& rect) const;
  void ReleasePictures();

  const Strings& strings_;
  Image frozen_;
  HBITMAP frozenBitmap_ = nullptr;  // the DIB section of `frozen_`
  // Kept for the showing, so that nothing screen-sized is made or filled while the pointer moves:
  // the picture dimmed once, and the composed overlay from which every paint comes.
  HDC frozenDc_ = nullptr;
  HDC dimmedDc_ = nullptr;
  HDC backDc_ = nullptr;
  HBITMAP dimmedBitmap_ = nullptr;
  HBITMAP backBitmap_ = nullptr;
  HGDIOBJ frozenDcWas_ = nullptr;
  HGDIOBJ dimmedDcWas_ = nullptr;
  HGDIOBJ backDcWas_ = nullptr;
  HDC measureDc_ = nullptr;
  std::map<int, HFONT> fonts_;
  Closed closed_;
  Rect place_{};
  bool shown_ = false;
  AreaSelection selection_{0, 0};
  WindowPick pick_{{}};
  bool pickArmed_ = false;  // the press came with no rectangle: a click takes the outlined window
  std::vector<Monitor> monitors_;  // in the overlay's coordinates
  std::vector<int> dpis_;
  bool loupeShown_ = true;
  bool keysShown_ = false;
  bool composed_ = false;  // the showing's first, whole paint is done
  Marks marks_;
};

}  // namespace tessellum
