#include "ui/com.h"

#include <objbase.h>

namespace tessellum::ui {

void UseComOnThisThread() {
  thread_local bool started = false;
  if (started) return;
  started = true;
  // Apartment-threaded, as the shell's objects expect; without the old DDE that OLE 1 used.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
}

}  // namespace tessellum::ui
