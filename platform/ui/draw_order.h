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

// The live graphics in draw order, into `out` (emptied first). A caller that
// keeps `out` between walks, as the finger does for every event, allocates
// nothing once warm.
void draw_order(engine::World& world, std::vector<Graphic*>& out);
// The same in a list of its own.
std::vector<Graphic*> draw_order(engine::World& world);

}  // namespace ui
