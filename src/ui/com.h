// COM on the window's thread, for the shell's calls (opening files and folders, the folder
// browser): made once, when the first of them needs it, and kept for the life of the thread.
#pragma once

namespace tessellum::ui {

void UseComOnThisThread();

}  // namespace tessellum::ui
