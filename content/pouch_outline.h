// The outline of each pouch shape, as its shape picture draws it, and what both
// levels lay out from it: places on rays from the middle of the pouch, the dotted
// cutting line just inside the edge, and the outline as a surface shape.
#pragma once

#include <vector>

#include "game/Catalogue.h"
#include "platform/engine/math.h"
#include "platform/surfaces/shape.h"

namespace content::pouch_outline {

using catalogue::kPouches;
// Every pouch picture lines up in this box of art units; the pouch is drawn
// kPouchScale times larger, so it fills the workbench.
inline constexpr engine::Vec2 kArtSize{520, 420};
inline constexpr float kPouchScale = 1.2f;
inline constexpr engine::Vec2 kPouchSize{kArtSize.x * kPouchScale, kArtSize.y * kPouchScale};

// The outline in canvas units around the middle of the pouch picture (y up).
const std::vector<engine::Vec2>& outline(int pouch);
// The middle of the pouch's body (the centre of its area).
engine::Vec2 middle(int pouch);
// The point `share` of the way from the middle to the edge, in the direction `degrees`.
engine::Vec2 toward_edge(int pouch, float degrees, float share);

struct LinePoint {
  engine::Vec2 at;
  float degrees = 0;  // the direction the line runs in there
};
// Points evenly spaced along the edge, about `spacing` apart and never fewer than
// `at_least`, each drawn `inset` units in towards the middle, in the outline's own order.
std::vector<LinePoint> cutting_line(int pouch, float inset, float spacing, int at_least);

// The outline as a surface shape over a rectangle of `size` centred on the picture.
surfaces::Shape outline_shape(int pouch, engine::Vec2 size);

}  // namespace content::pouch_outline
