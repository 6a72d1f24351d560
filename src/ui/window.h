// Base classes of our windows and dialogs: one window procedure per kind, which finds the C++
// object stored on creation and hands it the message. Messages that arrive before the object is
// bound (or after it is gone) get the default handling.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace tessellum::ui {

// A child window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND control);

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND Handle() const { return hwnd_; }

 protected:
  struct ClassInfo {
    const wchar_t* name;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;  // the arrow when none
    HBRUSH background = nullptr;
    UINT style = 0;
  };

  // Registers the class on first use and creates the window; false when either failed.
  bool Create(const ClassInfo& info, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y,
              int width, int height, HWND parent = nullptr);

  // Default handling; derived windows handle what they need and pass the rest on.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

// The object that owns a child dialog: it hears the commands of the dialog's controls, which the
// dialog reflects to it rather than passing them up the chain of windows.
class DialogOwner {
 public:
  // A control of the dialog notified it (WM_COMMAND's id and code, or a code the dialog reflects
  // for a notification of its own).
  virtual void OnDialogCommand(int id, int code) = 0;

 protected:
  ~DialogOwner() = default;
};

class Dialog {
 public:
  Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;
  virtual ~Dialog();

  HWND Handle() const { return hwnd_; }

  // A modeless child dialog from a template of the program's resources (the settings pages). The
  // commands of its controls that it leaves unhandled go to `owner`, when there is one.
  bool CreateChild(HINSTANCE instance, int templateId, HWND parent, DialogOwner* owner = nullptr);

 protected:
  // Returns TRUE for a handled message, as a dialog procedure does.
  virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Hands a command to the owner, when the dialog has one.
  void ReflectCommand(int id, int code);

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  DialogOwner* owner_ = nullptr;
};

// Runs the thread's message loop until WM_QUIT; returns its exit code. `preTranslate` sees every
// message first and returns true for one it has dealt with (keyboard shortcuts, dialog keys). A
// message the system fails to hand over (GetMessage's -1: under Wine, one too large to copy) is
// lost and the loop goes on; when the queue cannot be read any more (a failure that repeats for
// some seconds), the loop ends with nothing.
std::optional<int> RunMessageLoop(const std::function<bool(MSG&)>& preTranslate = nullptr);

}  // namespace tessellum::ui
