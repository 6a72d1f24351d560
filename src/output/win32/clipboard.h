// The shot on the clipboard by delayed rendering: the owner window announces the bitmap, with its
// palette when it has one, and the PNG file, and makes them only when a program asks, from the
// shot's own pixels.
#pragma once

#include <windows.h>

#include <memory>

#include "image/image.h"

namespace tessellum {

// Opens the clipboard as `owner`'s, up to `attempts` tries `waitMs` apart, answering what other
// programs send meanwhile: the one holding the clipboard open may be waiting for this program to
// render a shot of its own that is still on it.
bool OpenClipboardPatiently(HWND owner, int attempts, DWORD waitMs);

class ClipboardShot {
 public:
  // Replaces the clipboard's contents by `shot`, announced as `owner`'s, with one try: false when
  // another program holds the clipboard open (trying again is the caller's part, see ClipboardCopy)
  // or the shot is empty. The clipboard holds the pixels, not a copy, until it lets them go.
  bool Announce(HWND owner, std::shared_ptr<const Image> shot);

  // The owner's window procedure hands WM_RENDERFORMAT, WM_RENDERALLFORMATS and
  // WM_DESTROYCLIPBOARD over; false for any other message.
  bool OnMessage(UINT message, WPARAM wParam);

 private:
  bool Render(UINT format) const;
  void RenderAll();

  HWND owner_ = nullptr;
  // The one shot held for the clipboard, while the clipboard is ours.
  std::shared_ptr<const Image> shot_;
  // The registered "PNG" format; 0 when the system would not register it.
  UINT pngFormat_ = RegisterClipboardFormatW(L"PNG");
};

}  // namespace tessellum
