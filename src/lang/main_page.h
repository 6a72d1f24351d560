// The main window's pages: one is in view at a time, and the header's caption names it.
#pragma once

namespace tessellum {

enum class MainPage {
  kPreview = 0,   // the shot waiting to be saved
  kSettings = 1,  // the settings tabs
  kAbout = 2,
};

}  // namespace tessellum
