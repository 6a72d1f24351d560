// One pin: a borderless window above every other that shows a picture, at 100 % pixel for pixel
// (the program is per-monitor DPI aware, so a pixel of the picture is a pixel of the screen), in a
// thin frame. A drag anywhere moves it, the wheel zooms it about the pointer, Ctrl+wheel sets its
// opacity, a double-click or Esc closes it, and its right-click menu offers the rest.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "image/image.h"
#include "image/rect.h"
#include "lang/strings.h"
#include "ui/window.h"

namespace tessellum {

// What a pin's menu asks of the pins: its picture copied, saved or edited, or every pin closed.
enum class PinRequest { kCopy, kSave, kEdit, kCloseAll };

class PinWindow : public ui::Window {
 public:
  using Requested = std::function<void(PinWindow&, PinRequest)>;
  PinWindow(const Strings& strings, Requested requested) : strings_(strings), requested_(std::move(requested)) {}

  // Shows `picture` at 100 % with its top-left pixel at `place`'s; false when the window could not
  // be made.
  bool Open(std::shared_ptr<const Image> picture, const Rect& place);
  bool IsOpen() const { return Handle() != nullptr; }
  // The picture it shows; null once closed, which lets go of it.
  const std::shared_ptr<const Image>& Picture() const { return picture_; }
  // Where the picture lies on the screen now.
  const Rect& Shown() const { return shown_; }
  int Zoom() const { return zoom_; }
  // The picture replaced (the editor's result), shown at 100 % from the same top-left pixel.
  void Replace(std::shared_ptr<const Image> picture);
  // Hidden while its picture is being edited, and shown again after.
  void Hide() { ShowWindow(Handle(), SW_HIDE); }
  void Show() { ShowWindow(Handle(), SW_SHOWNA); }
  // Kept above every window, or let down to the others' level while a dialog of its own is open.
  void KeepOnTop(bool onTop);
  void Close();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Place(const Rect& shown, UINT flags);
  void Paint();
  void OnWheel(WPARAM wParam, LPARAM lParam);
  void SetZoom(int zoom, Point about);
  void ShowMenu();

  const Strings& strings_;
  Requested requested_;
  std::shared_ptr<const Image> picture_;
  Rect shown_{};
  int zoom_ = 100;
  int opacity_ = 100;
  // The drag: the pointer's offset from the window's top-left corner where the button went down.
  bool dragging_ = false;
  POINT grip_{};
};

}  // namespace tessellum
