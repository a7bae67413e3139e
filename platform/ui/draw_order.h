// The order in which the UI is drawn, which is also the order in which the finger
// meets it from the top down: canvases by sort order, then hierarchy order; inside
// a canvas parents before children and earlier siblings before later ones. A
// canvas inside another canvas draws in place, as part of the outer one.
#pragma once

#include <vector>

namespace engine {
class World;
}

namespace ui {

class Canvas;
class Graphic;

// Lists the live graphics in draw order. It keeps its buffers between walks, so
// one walk per finger event allocates nothing once warm.
class DrawList {
 public:
  const std::vector<Graphic*>& collect(engine::World& world);

 private:
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
};

// The live graphics in draw order, for the renderer.
std::vector<Graphic*> draw_order(engine::World& world);

}  // namespace ui
