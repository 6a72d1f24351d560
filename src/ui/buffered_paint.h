// Painting a window off screen: what the caller draws is put on the window in one piece when the
// paint ends, so that it never shows half drawn (no flicker while it is resized or redrawn often).
#pragma once

#include <windows.h>

namespace tessellum::ui {

class BufferedPaint {
 public:
  // Which part of the window the buffer holds: only what needs painting now, or the whole client
  // area (for a caller that lays its drawing out from the origin of the device).
  enum class Area { kInvalid, kClient };

  // Begins painting `window` (answering WM_PAINT).
  BufferedPaint(HWND window, Area area);
  // Puts the drawing on the window and ends the paint.
  ~BufferedPaint();
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  // Where to draw, in client coordinates. When the area is empty or no buffer could be made, this is
  // the window's own device context: the drawing goes straight on the window, and nothing is left
  // unpainted.
  HDC Dc() const { return memory_ ? memory_ : ps_.hdc; }
  // The client rectangle that is buffered and put on the window.
  const RECT& Bounds() const { return area_; }

 private:
  HWND window_;
  PAINTSTRUCT ps_{};
  RECT area_{};
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace tessellum::ui
