// Which of two objects is drawn on top: objects draw in hierarchy order, children
// after their parents and later siblings after earlier ones.
#pragma once

#include "platform/engine/object.h"

namespace physics {

// True when `a` is drawn after `b` (so it covers it); false for the same object.
bool drawn_above(const engine::GameObject& a, const engine::GameObject& b);

}  // namespace physics
