// What the editor works on: the screenshot, held read-only and shared (its pixels are never
// copied nor changed), the part of it that is kept, and the objects drawn over it, bottom first.
#pragma once

#include <memory>
#include <vector>

#include "image/image.h"
#include "image/rect.h"
#include "editor/object.h"

namespace tessellum {

struct Document {
  std::shared_ptr<const Image> shot;
  Rect crop;  // the whole picture until cropping comes
  std::vector<Object> objects;
};

// A document over the whole of `shot`, with nothing drawn yet.
inline Document OpenDocument(const Image& shot) {
  return {shot.ShareReadOnly(), Rect{0, 0, shot.Width(), shot.Height()}, {}};
}

}  // namespace tessellum
