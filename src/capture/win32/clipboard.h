// The shot on the clipboard by delayed rendering: the owner window announces the bitmap, with its
// palette when it has one, and makes them only when a program asks, from the shot's own pixels.
#pragma once

#include <windows.h>

#include <memory>

#include "capture/image.h"

namespace tessellum {

class ClipboardShot {
 public:
  // Replaces the clipboard's contents by `shot`, announced as `owner`'s. Another program may hold
  // the clipboard open for a moment; after a few short waits the copy gives up and returns false.
  // The shot's pixels are held, not copied, until the clipboard lets them go.
  bool Announce(HWND owner, const Image& shot);

  // The owner's window procedure hands WM_RENDERFORMAT, WM_RENDERALLFORMATS and
  // WM_DESTROYCLIPBOARD over; false for any other message.
  bool OnMessage(UINT message, WPARAM wParam);

 private:
  bool Render(UINT format) const;
  void RenderAll();

  HWND owner_ = nullptr;
  // The one shot held for the clipboard, while the clipboard is ours.
  std::shared_ptr<const Image> shot_;
};

}  // namespace tessellum
