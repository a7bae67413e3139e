/*
 * Moves a frame's items in place by adding one offset to their screen positions, leaving sizes and
 * turns as they were.
 */
#include "platform/frame/shift.h"

namespace frame {

namespace {
void shift_quad(Quad& quad, engine::Vec2 offset) {
  for (engine::Vec2& corner : quad.corners) corner = corner + offset;
}

// std::visit needs a call operator for every alternative of Item, so a new item type must get one
// here to compile.
struct Shifter {
  engine::Vec2 offset;
  void operator()(Picture& p) const { shift_quad(p.quad, offset); }
  void operator()(PaintLayer& p) const { shift_quad(p.quad, offset); }
  void operator()(TextRun& t) const { shift_quad(t.box, offset); }
  void operator()(Particles& p) const {
    for (Speck& speck : p.specks) shift_quad(speck.quad, offset);
  }
  void operator()(Fill& f) const {
    f.area.x += offset.x;
    f.area.y += offset.y;
  }
};
}  // namespace

void shift(Frame& frame, engine::Vec2 offset) {
  if (offset == engine::Vec2{}) return;
  for (Item& item : frame.items) std::visit(Shifter{offset}, item);
}

}  // namespace frame
