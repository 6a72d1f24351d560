// The main window: hidden at start, it holds the settings pages and receives the hotkeys, the tray
// icon's and the timers' messages, which its message switch hands to the program.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/adapters.h"
#include "app/win32/program.h"
#include "ui/window.h"

namespace tessellum {

class MainWindow : public ui::Window {
 public:
  MainWindow(HINSTANCE instance, Adapters& adapters) : instance_(instance), program_(instance, *this, adapters) {}

  // Creates the window and runs the start-up sequence; false when the window could not be made.
  bool Start(const std::vector<std::string>& arguments);

  // Once the message loop has ended: the program ended, as at the end of the session if it had
  // not yet; the exit code of the process.
  int Finish() { return program_.Finish(); }

  // Lets the window's keyboard shortcuts and the pages' dialog keys see a message first.
  bool PreTranslate(MSG& message) { return program_.PreTranslate(message); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The message switch: each message to whom it is for.
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  HINSTANCE instance_;
  UINT taskbarCreatedMessage_ = 0;
  Program program_;
};

}  // namespace tessellum
