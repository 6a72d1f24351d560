// Answers the modal dialogs and message boxes this thread opens, from inside their own message
// loops: a thread timer looks for the newest enabled dialog and hands it to the next step.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace tessellum::testing {

class ModalScript {
 public:
  using Step = std::function<void(HWND)>;
  explicit ModalScript(std::vector<Step> steps);
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // What each window was when its step ran: "dialog <file name shown>" or "box <text>".
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void OnTick();

  std::vector<Step> steps_;
  std::vector<std::string> seen_;
  std::vector<HWND> handled_;
  UINT_PTR timer_ = 0;
};

// What the steps do with the windows they get.
std::wstring WindowTitle(HWND window);
std::string MessageBoxText(HWND box);
std::string DialogFileName(HWND dialog);
void Press(HWND window, int button);  // IDOK, IDCANCEL, IDYES, IDNO
// Types a name into the save dialog's name field and presses Save.
void SaveAs(HWND dialog, const std::string& name);

}  // namespace tessellum::testing
