// Whether the program runs under Wine, which some Windows contracts it does not keep ask to know.
#pragma once

namespace tessellum::ui {

// True under Wine, unless TESSELLUM_WINDOWS_PATHS is set to 1: the tests run the program's
// Windows paths under Wine that way too.
bool RunningUnderWine();

}  // namespace tessellum::ui
