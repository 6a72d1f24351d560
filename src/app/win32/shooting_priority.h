// The priority the program shoots at: raised for a shot or a series as the settings choose, and
// back to normal after it.
#pragma once

#include "output/save_ports.h"
#include "settings/priority.h"
#include "settings/settings.h"

namespace tessellum {

class ShootingPriority : public ShotPriority {
 public:
  ShootingPriority(const Settings& settings, ProcessPriority& priority) : settings_(settings), priority_(priority) {}

  void Raise(bool raise) { SetPriorityRaised(raise, settings_, priority_); }
  void RestoreNormal() override { Raise(false); }

 private:
  const Settings& settings_;
  ProcessPriority& priority_;
};

}  // namespace tessellum
