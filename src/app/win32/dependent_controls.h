// The groups of page controls that other controls enable: the priority controls, the sound rows,
// the after-save action, the date list and the background swatch.
#pragma once

#include <initializer_list>

#include "app/win32/page_values.h"

namespace tessellum {

void EnableControls(const PageSet& pages, std::initializer_list<int> ids, bool enabled);

// One row of the events page, for sound event 1 (the shot) to 5 (work mode 3 chosen).
struct SoundRowControls {
  int check;
  int systemSound, audioFile, speaker;
  int file, browse, test;
};
const SoundRowControls& SoundRow(int event);

void EnablePriorityControls(const PageSet& pages, bool enabled);
void EnableSoundKindControls(const PageSet& pages, int event, bool enabled);
void EnableSoundFileControls(const PageSet& pages, int event, bool enabled);
void EnableAfterSaveModeControls(const PageSet& pages, bool enabled);
void EnableCommandControls(const PageSet& pages, bool enabled);

}  // namespace tessellum
