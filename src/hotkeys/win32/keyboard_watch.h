// Under Wine, every key event of the desktop, seen by a low-level keyboard hook on a thread of its
// own: the system calls the hook before it turns a key-down into a hotkey message, so by the time
// the window reads the message its key-down has been seen (see HeldHotkeys). Wine only: on
// Windows MOD_NOREPEAT does this and no hook is set.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "hotkeys/held_hotkeys.h"

namespace tessellum {

class KeyboardWatch {
 public:
  KeyboardWatch() = default;
  ~KeyboardWatch();
  KeyboardWatch(const KeyboardWatch&) = delete;
  KeyboardWatch& operator=(const KeyboardWatch&) = delete;

  // Sets the hook, once, and watches the keys of the registered combinations from then on.
  void Watch(const std::vector<unsigned>& keys);
  // Whether a hotkey message (its identifier's combination and its time) comes from a press.
  bool Press(LPARAM combination, DWORD time);

 private:
  static LRESULT CALLBACK OnKey(int code, WPARAM message, LPARAM event);
  void Run(HANDLE ready);

  std::mutex mutex_;
  HeldHotkeys keys_;
  std::thread thread_;
  std::atomic<DWORD> threadId_{0};
};

}  // namespace tessellum
