// The editor's last chosen colour, line width and fill, kept in the settings record so that the
// next opening starts with them (stored and exported like every value).
#pragma once

#include "editor/object.h"
#include "settings/settings.h"

namespace tessellum {

// The style the editor opens with; a stored value out of range gives the nearest that is not.
Style RememberedStyle(const Settings& settings);

// The user chose `style`: it is the one of the next opening.
void RememberStyle(const Style& style, Settings& settings);

}  // namespace tessellum
