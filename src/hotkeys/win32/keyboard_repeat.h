// How far apart the keyboard's repeats of a held key can come, by the user's keyboard settings.
#pragma once

#include <cstdint>

namespace tessellum {

// The delay before the first repeat, with half of it again for a late key-down.
std::uint32_t KeyboardRepeatWindowMs();

}  // namespace tessellum
