// What passes between a second start and the running instance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessellum {

// The value of the "UID" window property that marks a running instance; the same in every copy.
inline constexpr std::uint32_t kInstanceMarker = 0x54534C4D;

// The second start's command line as handed over: the program path and every argument, each
// preceded by one blank and enclosed in double quotes, inner double quotes doubled.
std::string QuotedCommandLine(const std::vector<std::string>& programAndArguments);

}  // namespace tessellum
