#include "hotkeys/win32/keyboard_watch.h"

#include <atomic>

namespace tessellum {

namespace {

// A hook procedure has no place for its owner: the one watch of the process.
std::atomic<KeyboardWatch*> theWatch{nullptr};

}  // namespace

KeyboardWatch::~KeyboardWatch() {
  if (!thread_.joinable()) return;
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  thread_.join();
  theWatch = nullptr;
}

void KeyboardWatch::Watch(const std::vector<unsigned>& keys) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    keys_.Watch(keys);
  }
  if (thread_.joinable()) return;
  theWatch = this;
  // The hook is in place before the hotkeys it serves are registered.
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!ready) return;
  thread_ = std::thread([this, ready] { Run(ready); });
  WaitForSingleObject(ready, INFINITE);
  CloseHandle(ready);
}

void KeyboardWatch::Run(HANDLE ready) {
  MSG msg;
  PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
  threadId_ = GetCurrentThreadId();
  // Answered at once, so that no key waits on this program: the thread does nothing else.
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardWatch::OnKey, GetModuleHandleW(nullptr), 0);
  SetEvent(ready);
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
  }
  if (hook) UnhookWindowsHookEx(hook);
}

LRESULT CALLBACK KeyboardWatch::OnKey(int code, WPARAM message, LPARAM event) {
  KeyboardWatch* watch = theWatch;
  if (code == HC_ACTION && watch) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(event);
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    std::lock_guard<std::mutex> lock(watch->mutex_);
    watch->keys_.KeyEvent(key->vkCode, down, key->time);
  }
  return CallNextHookEx(nullptr, code, message, event);
}

bool KeyboardWatch::Press(LPARAM combination, DWORD time) {
  std::lock_guard<std::mutex> lock(mutex_);
  return keys_.Press(HIWORD(combination), LOWORD(combination), time);
}

}  // namespace tessellum
