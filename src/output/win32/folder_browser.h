// The folder browser behind the Browse buttons of the two directory fields.
#pragma once

#include <windows.h>

#include <string>

#include "lang/strings.h"

namespace tessellum {

// The system's folder browse dialog over `owner`, titled with text 802, limited to file-system
// folders, starting at the desktop with nothing preselected. The chosen folder's path, or an empty
// text when the user cancels.
std::string SelectDir(HWND owner, const Strings& strings);

}  // namespace tessellum
