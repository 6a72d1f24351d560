/*
 * Maps a shell callback to one request; each version opens the menu on its own event and ignores
 * the other's, so one right click does not ask for it twice.
 */
#include "app/tray_events.h"

namespace tessellum {

TrayRequest TrayRequestOf(unsigned event, bool version4) {
  switch (event) {
    case kTrayLeftDoubleClick:
      return TrayRequest::kToggleWindow;
    case kTrayRightButtonDown:
      return version4 ? TrayRequest::kNothing : TrayRequest::kMenu;
    case kTrayContextMenu:
    case kTrayKeySelect:
      return version4 ? TrayRequest::kMenu : TrayRequest::kNothing;
    case kTrayNoticeClicked:
      return TrayRequest::kOpenNoticeTarget;
    default:
      return TrayRequest::kNothing;
  }
}

}  // namespace tessellum
