// Cutting a rectangle out of an image: the area shot takes its pixels from the frozen screen.
#pragma once

#include "image/image.h"
#include "image/rect.h"

namespace tessellum {

// Copies `area` of `source` into `target` at (0, 0), pixel for pixel; `target` has the area's
// size and the source's depth. Parts of the area outside the source come out as zero bits.
void CopyArea(const Image& source, const Rect& area, Image& target);

}  // namespace tessellum
