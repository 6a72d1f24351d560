#include "notify/events_page.h"

namespace tessellum {

SoundRowEnabling SoundRowEnabled(bool eventOn, int kind) {
  return {eventOn, eventOn, eventOn && kind == 1};
}

AfterSaveEnabling AfterSaveEnabled(bool actionOn, int executeMode) {
  return {actionOn, actionOn && executeMode == 3};
}

}  // namespace tessellum
