// UTF-8 inside the program, UTF-16 at the Windows API: the conversions at that boundary.
#pragma once

#include <string>
#include <string_view>

namespace tessellum::ui {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tessellum::ui
