/*
 * Sends errors and notices to the starter's console when the run is for a shot, falling back to a
 * box if writing there fails.
 */
#include "app/win32/starter_messages.h"

#include "app/win32/console_output.h"

namespace tessellum {

Answer StarterMessages::Show(const std::string& text, MessageKind kind) {
  const bool onlyTells = kind == MessageKind::Error || kind == MessageKind::Notice;
  if (onlyTells && forStarter_() && WriteToStarterConsole(text)) {
    toldStarter_ = true;
    return Answer::Ok;
  }
  return boxes_.Show(text, kind);
}

}  // namespace tessellum
