// The program's adapters of the outside world, made once at the start of the process and handed
// down to whoever needs one: the string table, the registry, the disk, the system's defaults, the
// fonts and the process priority.
#pragma once

#include <windows.h>

#include "lang/strings.h"
#include "lang/win32/resource_strings.h"
#include "output/win32/windows_files.h"
#include "settings/font_choice.h"
#include "settings/win32/process_priority.h"
#include "settings/win32/registry_store.h"
#include "settings/win32/system_defaults.h"

namespace tessellum {

struct Adapters {
  explicit Adapters(HINSTANCE instance) : stringTable(instance), strings(stringTable) {}
  Adapters(const Adapters&) = delete;
  Adapters& operator=(const Adapters&) = delete;

  ResourceStringTable stringTable;
  Strings strings;
  RegistryStore store;
  WindowsFileSystem files;
  SystemDefaults defaults;
  FontChoice fonts{defaults};
  WindowsProcessPriority priority;
};

}  // namespace tessellum
