// The UI's graphics in the world's draw order (engine::DrawOrder), which is also
// the order in which the finger meets them from the top down. Graphics outside
// every canvas are not drawn.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class World;
}

namespace ui {

class Graphic;

// The live graphics in draw order, kept between hit tests: a finger event or a
// resting mouse asks for them at every look, and listing them means looking at
// every component of every drawn object. The list is made again when the draw
// order changed (engine::DrawOrder::revision, which walks the world only after a
// change to its tree) or when graphics started or stopped being live, which they
// tell the order themselves (Graphic's enabled and disabled hooks).
class GraphicOrder {
 public:
  explicit GraphicOrder(engine::World& world) : world_(world) {}

  // As the world is now; the list stays valid until the world next changes.
  const std::vector<Graphic*>& graphics();
  // A graphic started or stopped being live, so the kept list may be wrong.
  void note_graphic_changed() { graphics_changed_ = true; }

 private:
  engine::World& world_;
  std::vector<Graphic*> graphics_;
  std::uint64_t listed_revision_ = 0;  // of engine::DrawOrder, when the list was made
  bool graphics_changed_ = true;
};

// The live graphics in draw order, into `out` (emptied first). A caller that
// keeps `out` between looks allocates nothing once warm.
void draw_order(engine::World& world, std::vector<Graphic*>& out);
// The same in a list of its own.
std::vector<Graphic*> draw_order(engine::World& world);

}  // namespace ui
