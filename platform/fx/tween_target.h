// Reads and writes the value a tween drives on its object (position, scale,
// alpha, rotation), as a vector whose x alone counts for fades and rotations.
#pragma once

#include "platform/engine/math.h"
#include "platform/fx/tween.h"

namespace engine {
class GameObject;
}

namespace fx {

// False when the object lacks what the tween drives (a fade needs a canvas
// group or a graphic).
bool can_drive(const engine::GameObject& object, const Tween& tween);
engine::Vec3 read_value(const engine::GameObject& object, const Tween& tween);
void write_value(engine::GameObject& object, const Tween& tween, engine::Vec3 value);

}  // namespace fx
