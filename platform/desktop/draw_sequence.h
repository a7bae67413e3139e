// What the renderer draws, in order: every live graphic in the UI's draw order
// (canvases by sort order, then the hierarchy, parents before children), each
// element's painted layer right after its own graphics, and particle systems in
// their place in the hierarchy. Particle systems outside any canvas come first,
// beneath the UI, as the world behind the canvases.
#pragma once

#include <vector>

#include "platform/engine/world.h"

namespace desktop {

std::vector<engine::Component*> draw_sequence(const engine::World& world);

}  // namespace desktop
