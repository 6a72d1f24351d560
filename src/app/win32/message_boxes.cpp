#include "app/win32/message_boxes.h"

#include "ui/text.h"

namespace tessellum {

Answer WindowMessageBoxes::Show(const std::string& text, MessageKind kind) {
  UINT flags = 0;
  switch (kind) {
    case MessageKind::Error:
      flags = MB_ICONERROR | MB_OK;
      break;
    case MessageKind::Warning:
      flags = MB_ICONWARNING | MB_YESNO;
      break;
    case MessageKind::Question:
      flags = MB_ICONQUESTION | MB_YESNO;
      break;
    case MessageKind::Information:
      flags = MB_ICONINFORMATION | MB_YESNO;
      break;
    case MessageKind::Notice:
      flags = MB_ICONWARNING | MB_OK;
      break;
  }
  SetForegroundWindow(owner_.Handle());
  // A message of a shot written in the background must be seen: in front, above other windows.
  int answer = MessageBoxW(owner_.Handle(), ui::Widen(text).c_str(), L"Tessellum",
                           flags | MB_SETFOREGROUND | MB_TOPMOST);
  return answer == IDYES ? Answer::Yes : answer == IDOK ? Answer::Ok : Answer::No;
}

int ShowProgramMessage(HWND owner, const std::string& text, UINT flags) {
  SetForegroundWindow(owner);
  return MessageBoxW(owner, ui::Widen(text).c_str(), L"Tessellum", flags | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace tessellum
