// The order in which UI elements are drawn: outermost canvases by their sort order, then
// the hierarchy (parents before children, earlier siblings before later ones).
// The element drawn last is the one on top, where a finger lands.
#pragma once

#include "platform/engine/object.h"

namespace surfaces {

// Whether `a` is drawn after `b`, so on top of it where they overlap.
bool draws_above(const engine::GameObject& a, const engine::GameObject& b);

}  // namespace surfaces
