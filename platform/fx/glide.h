// Moves and scales started by code: the object glides from where it stands to
// the target over the given game seconds, arriving exactly on the target at the
// end, with no snapping to whole units on the way. They run on the object's
// tween component (one is added when the object has none), so they stop while
// that component is disabled or its object hidden. A later glide of the same
// kind replaces an earlier one from the point that one had reached.
#pragma once

#include "platform/engine/math.h"
#include "platform/fx/ease.h"
#include "platform/fx/tween.h"

namespace engine {
class GameObject;
}

namespace fx {

class Tweens;

inline constexpr Ease kDefaultGlideEase = Ease::out_quad;

void move_to(engine::GameObject& object, engine::Vec3 target, float seconds, Space space,
             Ease easing = kDefaultGlideEase);
// To a local scale.
void scale_to(engine::GameObject& object, engine::Vec3 target, float seconds, Ease easing = kDefaultGlideEase);

// The object's tween component, added when it has none.
Tweens& tweens_of(engine::GameObject& object);

}  // namespace fx
