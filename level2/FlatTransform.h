// World rotation and scale of objects on a flat canvas, where objects turn only
// about z: a world rotation is the sum of the local ones along the parent chain and
// a world scale their product. Used to move a placed picture between parents
// without it jumping, turning or changing size.
#pragma once

#include "platform/engine/math.h"

namespace engine {
class GameObject;
}

namespace flat_transform {

engine::Vec3 world_euler(const engine::GameObject& object);
engine::Vec3 world_scale(const engine::GameObject& object);
// Makes `object` a child of `parent` where it stands: the same world position,
// scale and rotation.
void reparent_in_place(engine::GameObject& object, engine::GameObject& parent);

}  // namespace flat_transform
