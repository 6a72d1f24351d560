#include "editor/changed_area.h"

#include <algorithm>
#include <cmath>

#include "editor/step.h"

namespace tessellum {

Rect DrawnBounds(const Object& object) {
  const BoundsF b = GeometryBounds(object.shape);
  // Half the line, a mitred corner's reach and an arrow head's half width (under 2 widths + 3).
  double margin = DrawnWidth(object) + 2.0 * object.style.width + 4;
  if (std::holds_alternative<Step>(object.shape)) margin = std::max(margin, StepRadius(object.style.width) + 2);
  // Text has no line; its glyphs may lean a little past the box, its background by the margin.
  if (const auto* text = std::get_if<Text>(&object.shape)) margin = text->margin + 4;
  return {static_cast<int>(std::floor(b.left - margin)), static_cast<int>(std::floor(b.top - margin)),
          static_cast<int>(std::ceil(b.right + margin)) + 1, static_cast<int>(std::ceil(b.bottom + margin)) + 1};
}

std::optional<Rect> ChangedArea(const std::vector<Object>& before, const std::vector<Object>& after,
                                const Rect& picture) {
  std::optional<Rect> area;
  const auto add = [&area](const Object& object) {
    const Rect r = DrawnBounds(object);
    area = area ? Rect{std::min(area->left, r.left), std::min(area->top, r.top), std::max(area->right, r.right),
                       std::max(area->bottom, r.bottom)}
                : r;
  };
  // A step's number is its place among the steps: one that stays may still show another number.
  const std::vector<int> numbersBefore = StepNumbers(before), numbersAfter = StepNumbers(after);
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    const bool inBefore = i < before.size(), inAfter = i < after.size();
    if (inBefore && inAfter && before[i] == after[i] && numbersBefore[i] == numbersAfter[i]) continue;
    if (inBefore) add(before[i]);
    if (inAfter) add(after[i]);
  }
  if (!area) return std::nullopt;
  const Rect cut = Intersection(*area, picture);
  if (cut.Empty()) return std::nullopt;
  return cut;
}

}  // namespace tessellum
