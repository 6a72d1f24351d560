// What the About page tells: the program's version, build date, licence and where to read it.
#pragma once

#include <string>
#include <string_view>

namespace tessellum {

inline constexpr std::string_view kProgramVersion = TESSELLUM_VERSION;
inline constexpr std::string_view kLicenceName = "MIT License";
inline constexpr std::string_view kLicenceLink = "https://opensource.org/licenses/MIT";

// The compiler's build date ("Mar  5 2024", as __DATE__ gives it) as "2024-03-05", which reads the
// same in both interface languages; a text of another shape is returned as it is.
std::string BuildDateText(std::string_view compilerDate);

}  // namespace tessellum
