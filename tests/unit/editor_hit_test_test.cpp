/*
 * Checks which points hit an object and which object of a stack is picked. Hits tests one object
 * with a given slack around what is drawn; ObjectAt applies the same slack to a list and returns
 * the index of the topmost hit, or nothing. Fill matters: an outline shape is hit near its line
 * only, a filled one inside as well.
 */
#include "editor/hit_test.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

constexpr double kSlack = 4;

Object Drawn(Shape shape, Fill fill = Fill::kNone, int width = 3) { return {std::move(shape), {{255, 0, 0}, width, fill}}; }

struct HitCase {
  const char* name;
  Object object;
  PointF point;
  bool hits;
};

TEST(EditorHitTest, LinesOutlinesFillsAndStrokes) {
  const Object line = Drawn(Line{{10, 10}, {110, 10}});
  const Object arrow = Drawn(Arrow{{10, 10}, {110, 10}}, Fill::kNone, 5);  // head 26 long, 11.7 wide
  const Object box = Drawn(Box{{100, 100}, {20, 20}});
  const Object filledBox = Drawn(Box{{100, 100}, {20, 20}}, Fill::kHalf);
  const Object ring = Drawn(Ellipse{{20, 20}, {120, 80}});  // centre (70, 50), radii 50 and 30
  const Object disc = Drawn(Ellipse{{20, 20}, {120, 80}}, Fill::kSolid);
  const Object pen = Drawn(PenStroke{{{0, 0}, {50, 0}, {50, 50}}});
  const Object marker = Drawn(HighlighterStroke{{{0, 0}, {50, 0}}});  // drawn 12 wide
  // An outline reaches half its width plus the slack: 1.5 + 4 = 5.5, so on the line at y = 10 a
  // point at 15.4 hits and one at 15.6 misses. The highlighter reaches 6 + 4 = 10, which puts 9
  // inside and 11 outside. The boxes are given from bottom right to top left, so their corners
  // must be put in order first.
  const HitCase cases[] = {
      {"on a line", line, {60, 10}, true},
      {"a line's width and the slack", line, {60, 15.4}, true},
      {"past them", line, {60, 15.6}, false},
      {"past a line's end", line, {116, 10}, false},
      {"in an arrow's head", arrow, {90, 19}, true},
      {"beside an arrow's shaft", arrow, {40, 19}, false},
      {"on a box's far edge", box, {100, 60}, true},
      {"inside an outline box", box, {60, 60}, false},
      {"inside a filled box", filledBox, {60, 60}, true},
      {"outside a filled box", filledBox, {60, 106}, false},
      {"on an ellipse's curve", ring, {120, 50}, true},
      {"near its top", ring, {70, 24}, true},
      {"inside an outline ellipse", ring, {70, 50}, false},
      {"in its box's corner", ring, {24, 24}, false},
      {"inside a filled ellipse", disc, {70, 50}, true},
      {"on a pen stroke's second leg", pen, {53, 30}, true},
      {"inside its bend", pen, {30, 20}, false},
      {"on the wide highlighter", marker, {25, 9}, true},
      {"beside it", marker, {25, 11}, false},
  };
  for (const HitCase& c : cases) EXPECT_EQ(Hits(c.object, c.point, kSlack), c.hits) << c.name;
}

TEST(EditorHitTest, SlackFollowsTheScale) {
  const Object line = Drawn(Line{{10, 10}, {110, 10}});
  // The point is 8 pixels off the line: beyond 1.5 + 4, but within 1.5 + 8.
  EXPECT_FALSE(Hits(line, {60, 18}, kSlack));
  EXPECT_TRUE(Hits(line, {60, 18}, kSlack * 2));  // 192 DPI
}

TEST(EditorHitTest, TopmostWins) {
  const std::vector<Object> objects = {Drawn(Box{{0, 0}, {100, 100}}, Fill::kSolid),
                                       Drawn(Line{{0, 50}, {100, 50}}), Drawn(Box{{40, 40}, {60, 60}})};
  // The small box is on top here but has no fill, and its edges are 10 pixels away, so the pick
  // falls through to the line.
  EXPECT_EQ(ObjectAt(objects, {50, 50}, kSlack), 1u);  // the line over the filled box
  EXPECT_EQ(ObjectAt(objects, {60, 50}, kSlack), 2u);  // the small box's edge over both
  EXPECT_EQ(ObjectAt(objects, {20, 20}, kSlack), 0u);
  EXPECT_EQ(ObjectAt(objects, {200, 200}, kSlack), std::nullopt);
}

}  // namespace
}  // namespace tessellum
