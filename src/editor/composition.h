// The picture the editor hands on: the kept part of the shot with every object drawn in, in
// order, anti-aliased, by our own rasteriser, so every system gives the same pixels. The shot
// itself is only read.
#pragma once

#include "image/image.h"
#include "editor/document.h"
#include "editor/text_drawing.h"

namespace tessellum {

// A new 32-bit image of the crop's size. Text takes its glyphs from `glyphs`.
Image Compose(const Document& document, const TextGlyphs* glyphs = nullptr);

// Draws `object` into the 32-bit `target`, whose (0, 0) is picture point `origin`.
void DrawObject(const Object& object, Image& target, Point origin, const TextGlyphs* glyphs = nullptr);

}  // namespace tessellum
