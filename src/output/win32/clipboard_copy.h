// A shot's copy to the clipboard that another program's hold does not lose: tried at once, then
// again on a timer of the owner window (the window thread never waits for the clipboard) until it
// goes through or the time for it is up.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "image/image.h"
#include "output/clipboard_retry.h"
#include "output/win32/clipboard.h"

namespace tessellum {

class ClipboardCopy {
 public:
  // `copied`: the clipboard has the shot; otherwise it was given up and `tell` says whether the
  // user is to hear of it (ClipboardRetry::TellOfGiveUp).
  using Ended = std::function<void(bool copied, bool tell)>;

  // `owner` owns the clipboard and the timer `timerId`, whose WM_TIMER comes to OnTimer.
  void Attach(HWND owner, UINT_PTR timerId) {
    owner_ = owner;
    timerId_ = timerId;
  }

  // Copies `shot` (its pixels held, not copied). `ended` hears how it went, inside this call when
  // the first try decides it. A newer copy supersedes one still waiting, whose `ended` is never
  // called: the clipboard is to have the newest shot.
  void Start(const Image& shot, Ended ended);
  void OnTimer();
  bool Waiting() const { return waiting_ != nullptr; }
  // The end of the program: one last try of a waiting copy, of which nobody hears.
  void Finish();

  // WM_RENDERFORMAT, WM_RENDERALLFORMATS and WM_DESTROYCLIPBOARD of the owner window.
  bool OnClipboardMessage(UINT message, WPARAM wParam) { return clipboard_.OnMessage(message, wParam); }

 private:
  void Try(bool newShot);
  void StopTimer();

  HWND owner_ = nullptr;
  UINT_PTR timerId_ = 0;
  ClipboardShot clipboard_;
  ClipboardRetry retry_;
  // The shot whose copy waits for the clipboard, and who hears how it ends.
  std::shared_ptr<const Image> waiting_;
  Ended ended_;
};

}  // namespace tessellum
