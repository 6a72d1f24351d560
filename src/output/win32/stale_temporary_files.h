// The temporary files that cut writes left in the shot folders, removed on a thread of the
// system's pool so that a slow folder (a network share) holds up nothing.
#pragma once

#include "settings/settings.h"

namespace tessellum {

// Looks into the shot folders that `settings` names (it is copied) and removes the program's own
// temporary files older than a day.
void RemoveStaleTemporaryFilesInBackground(const Settings& settings);

}  // namespace tessellum
