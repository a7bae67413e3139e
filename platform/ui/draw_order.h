// The UI's graphics in the world's draw order (engine::DrawOrder), which is also
// the order in which the finger meets them from the top down. Graphics outside
// every canvas are not drawn.
#pragma once

#include <vector>

namespace engine {
class World;
}

namespace ui {

class Graphic;

// Lists the live graphics in draw order. It keeps its buffer between walks, so
// one walk per finger event allocates nothing once warm.
class DrawList {
 public:
  const std::vector<Graphic*>& collect(engine::World& world);

 private:
  std::vector<Graphic*> graphics_;
};

// The live graphics in draw order.
std::vector<Graphic*> draw_order(engine::World& world);

}  // namespace ui
