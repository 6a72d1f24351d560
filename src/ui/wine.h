// Whether the program runs under Wine, which some Windows contracts it does not keep ask to know.
#pragma once

namespace tessellum::ui {

bool RunningUnderWine();

}  // namespace tessellum::ui
