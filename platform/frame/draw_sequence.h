// What a frame shows, in the world's draw order (engine::DrawOrder): on every
// object inside the canvases its live graphics, then its painted layer, then its
// particle systems; outside the canvases only particle systems, beneath the UI,
// as the world behind the canvases.
#pragma once

#include <vector>

#include "platform/engine/world.h"

namespace frame {

std::vector<engine::Component*> draw_sequence(engine::World& world);

}  // namespace frame
