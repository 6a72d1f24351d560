// What the view must draw again after a change: the pixels each changed object covered before
// and covers now, and nothing else, so that a drag redraws only the moved object's old and new
// places and what lies under it is kept.
#pragma once

#include <optional>
#include <vector>

#include "editor/object.h"
#include "image/rect.h"

namespace tessellum {

// Every picture pixel that drawing `object` may touch (its line's width and arrow head included).
Rect DrawnBounds(const Object& object);

// The smallest rectangle holding the drawn bounds of every object that differs between the two
// lists (by place in the list), cut to the picture; none when nothing changed.
std::optional<Rect> ChangedArea(const std::vector<Object>& before, const std::vector<Object>& after,
                                const Rect& picture);

}  // namespace tessellum
