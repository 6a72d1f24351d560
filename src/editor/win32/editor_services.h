// What the program lends the editor's window besides the shot: the style it opens with and hears
// each choice of, the end of a picture left without Done, and where Ctrl+S and Ctrl+C take the
// composed picture (the program's own save dialog and writer, and its clipboard copy).
#pragma once

#include <functional>

#include "editor/object.h"
#include "image/image.h"

namespace tessellum {

struct EditorServices {
  Style style;
  std::function<void(const Style&)> styleChosen;
  // Esc or closing, the changes discarded (or none made): the picture goes nowhere.
  std::function<void()> discarded;
  std::function<void(const Image&)> saveCopy;
  std::function<void(const Image&)> copy;
  // Done asks this first, when given: the editor stays open when it says no (a save of an opened
  // picture that the user cancelled).
  std::function<bool(const Image&)> accept;
};

}  // namespace tessellum
