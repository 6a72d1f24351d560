// The file-type filters of the open and save dialogs.
#pragma once

#include <string>
#include <string_view>

namespace tessellum::ui {

// "Files INI|*.ini" as the dialogs take it: parts separated and ended by zeros.
std::wstring DialogFilter(std::string_view text);

}  // namespace tessellum::ui
