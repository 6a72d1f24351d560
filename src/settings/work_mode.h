// The work modes: what a shot does once taken. The settings keep the mode as its number, so that
// the stored record stays as it is; these give the number a name where the code decides by it.
#pragma once

#include "settings/settings.h"

namespace tessellum {

enum class WorkMode {
  kManual = 0,     // the preview, saved by hand
  kAutosave = 1,   // each shot saved under the next name
  kSeries = 2,     // shots taken one after another until stopped
  kClipboard = 3,  // the shot only copied to the clipboard
};

constexpr WorkMode WorkModeOf(int stored) { return static_cast<WorkMode>(stored); }
inline WorkMode WorkModeOf(const Settings& settings) { return WorkModeOf(settings.WorkMode); }
constexpr int StoredWorkMode(WorkMode mode) { return static_cast<int>(mode); }

}  // namespace tessellum
