// Process priority management: raising to the chosen class and restoring Normal, the enabling of
// the priority controls, and the moments at which the priority changes.
#pragma once

#include <cstdint>

#include "settings/settings.h"
#include "settings/settings_view.h"

namespace tessellum {

// Port: the priority of the process and of the calling thread (the user-interface thread).
class ProcessPriority {
 public:
  virtual ~ProcessPriority() = default;
  virtual void Apply(std::uint32_t processClass, int threadPriority) = 0;
};

inline constexpr std::uint32_t kHighPriorityClass = 128;
inline constexpr std::uint32_t kNormalPriorityClass = 32;
inline constexpr std::uint32_t kIdlePriorityClass = 64;
inline constexpr int kThreadPriorityHighest = 2;
inline constexpr int kThreadPriorityNormal = 0;
inline constexpr int kThreadPriorityIdle = -15;

// true applies the class chosen in the priority list (nothing when none is chosen); false restores
// Normal. Nothing remembers the priority in force before a raise.
void PriorityChange(bool raise, const Settings& settings, ProcessPriority& priority);

// The priority controls are enabled exactly while priority management is on.
void SettingsPriorityCheck(const Settings& settings, SettingsView& view);

enum class PriorityMoment {
  StartUp,           // right after the hotkeys are registered
  FinalClose,        // the main window closes for good
  ShotBegins,        // a full-screen or active-window shot
  OverlayOpens,      // the area-selection overlay is about to open
  ShotEnds,          // the end-of-save step
  ShotFails,         // an error while the shot is made
  OverlayCancelled,  // the overlay closes without a confirmation
  SeriesStarts,      // a series of full-screen or active-window shots
  AreaSeriesStarts,  // a series of area shots, at the confirmation of its area
  SeriesStops,       // by a hotkey action, its shot count, or the main window brought up
};

enum class PriorityStep { None, Raise, Restore };

// What happens to the priority at a moment: single shots follow the management settings, series
// follow none of them.
PriorityStep PriorityStepAt(PriorityMoment moment, const Settings& settings);

}  // namespace tessellum
