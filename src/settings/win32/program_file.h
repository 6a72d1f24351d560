// The full path of the program file as the running process sees it.
#pragma once

#include <string>

namespace tessellum {

std::string ProgramFilePath();

}  // namespace tessellum
