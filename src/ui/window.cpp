/*
 * Ties C++ objects to native windows and dialogs and runs the message loop that feeds them.
 * Creation passes the object's pointer along; the procedure stores it in the window on WM_NCCREATE
 * or WM_INITDIALOG and reads it back for later messages. The tie is cut from either side: a
 * destructor clears the stored pointer before it destroys the window, and WM_NCDESTROY clears both
 * pointers when the window goes first.
 */
#include "ui/window.h"

#include "ui/dpi.h"

namespace tessellum::ui {

RECT RectInParent(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // A null source means screen coordinates. The rectangle is handed over as its two corner points,
  // hence the 2.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

Window::~Window() {
  if (hwnd_) {
    // The object goes first: the window must not call back into it while it is destroyed.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool Window::Create(const ClassInfo& info, const wchar_t* title, DWORD style, DWORD exStyle, int x,
                    int y, int width, int height, HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{sizeof existing};
  // A name already registered keeps the icon, cursor and style of its first use; those in a later
  // `info` are ignored.
  if (!GetClassInfoExW(instance, info.name, &existing)) {
    WNDCLASSEXW wc{sizeof wc};
    wc.style = info.style;
    wc.lpfnWndProc = &Window::WindowProc;
    wc.hInstance = instance;
    wc.hIcon = info.icon;
    wc.hIconSm = info.icon;
    wc.hCursor = info.cursor ? info.cursor : LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = info.background;
    wc.lpszClassName = info.name;
    if (!RegisterClassExW(&wc)) return false;
  }
  return CreateWindowExW(exStyle, info.name, title, style, x, y, width, height, parent, nullptr,
                         instance, this) != nullptr;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Window*>(create->lpCreateParams);
    if (self) {
      // Bound before the handler runs, so that HandleMessage and Handle() have the window already
      // while CreateWindowExW is still at work.
      self->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);

  LRESULT result = 0;
  try {
    result = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    // Nothing may unwind through the system's code; the message gets its default handling.
    result = DefWindowProcW(hwnd, message, wParam, lParam);
  }
  // The last message a window gets. The object is touched again here, so a handler must not delete
  // it.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

Dialog::~Dialog() {
  if (hwnd_) {
    SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
    DestroyWindow(hwnd_);
  }
}

bool Dialog::CreateChild(HINSTANCE instance, int templateId, HWND parent, DialogOwner* owner) {
  // Set first: WM_INITDIALOG is handled inside the creation call and may already reflect commands.
  owner_ = owner;
  HWND dialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), parent, &Dialog::DialogProc,
                                   reinterpret_cast<LPARAM>(this));
  // The program rescales its pages itself on a change of DPI.
  if (dialog) ScaleDialogOurselves(dialog);
  return dialog != nullptr;
}

INT_PTR Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return FALSE;
  ReflectCommand(LOWORD(wParam), HIWORD(wParam));
  // Still FALSE after reflecting, so the dialog manager goes on with its own handling.
  return FALSE;
}

void Dialog::ReflectCommand(int id, int code) {
  if (owner_) owner_->OnDialogCommand(id, code);
}

INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<Dialog*>(lParam);
    if (self) {
      self->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    }
  }
  auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  // Messages such as WM_SETFONT come before WM_INITDIALOG and find no object yet.
  if (!self) return FALSE;

  INT_PTR result = FALSE;
  try {
    result = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    result = FALSE;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

std::optional<int> RunMessageLoop(const std::function<bool(MSG&)>& preTranslate) {
  // A failure that repeats is waited on a little each time, so that it cannot spin the processor,
  // and taken as lasting after about 5 seconds.
  constexpr int kFailuresBeforeGivingUp = 100;
  // Failures 2 to 99 wait and the hundredth returns: 98 waits of 50 ms, 4.9 seconds.
  constexpr DWORD kWaitAfterFailureMs = 50;
  int failuresInARow = 0;
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) {
      if (++failuresInARow >= kFailuresBeforeGivingUp) return std::nullopt;
      if (failuresInARow > 1) Sleep(kWaitAfterFailureMs);
      continue;
    }
    // One message read starts the count anew.
    failuresInARow = 0;
    if (preTranslate && preTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace tessellum::ui
