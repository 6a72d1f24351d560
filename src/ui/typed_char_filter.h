// Refuses characters typed into an edit field: a refused one is dropped with the default beep.
// Only typing is filtered; pasted text and text set by the program pass.
#pragma once

#include <windows.h>

namespace tessellum::ui {

using CharRefused = bool (*)(wchar_t typed);

void FilterTypedCharacters(HWND edit, CharRefused refuses);

}  // namespace tessellum::ui
