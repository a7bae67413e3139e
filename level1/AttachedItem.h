// What the keychain and the sticker do alike when they land on their glued spot:
// the hints around the spot go, the spot shows fully, and the press's progress
// display opens.
#pragma once

#include <cstddef>

#include "platform/engine/object.h"

namespace level1 {

// `hint` is the child of the spot's grandparent that points at the spot.
void land_on_spot(engine::GameObject& spot, std::size_t hint, engine::GameObject& progress);

}  // namespace level1
