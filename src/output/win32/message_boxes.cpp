/*
 * Widens the text and shows a modal system box that blocks the caller until answered; any result
 * but Yes gives false.
 */
#include "output/win32/message_boxes.h"

#include "ui/text.h"

namespace tessellum {

bool WindowsMessageBoxes::AskYesNo(const std::string& text) {
  return MessageBoxW(owner_.Handle(), ui::Widen(text).c_str(), L"Tessellum", MB_YESNO | MB_ICONWARNING) == IDYES;
}

void WindowsMessageBoxes::ShowError(const std::string& text) {
  MessageBoxW(owner_.Handle(), ui::Widen(text).c_str(), L"Tessellum", MB_OK | MB_ICONERROR);
}

}  // namespace tessellum
