// Where a placed picture may be dragged, worked out from what it must stay inside:
// the picture on the pouch, its option buttons on the free part of the screen,
// at whatever zoom it may yet be given. All in world units; the drag behaviour
// clamps the picture's world position to the result.
#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace placing_bounds {

// The upright world box round an element's rectangle as it stands (moved, turned, scaled).
ui::Rect world_box(const engine::GameObject& element);
// The box the elements' rectangles cover, as offsets from the world point `at`.
ui::Rect reach_around(const std::vector<const engine::GameObject*>& parts, engine::Vec2 at);
// The positions at which `reach`, grown `growth` times about the position, lies
// inside `area`. On an axis where it is too big to fit, the area's middle.
ui::Rect positions_inside(const ui::Rect& area, const ui::Rect& reach, float growth);
// The positions both allow; on an axis where they do not overlap, `first` wins.
ui::Rect both(const ui::Rect& first, const ui::Rect& second);
// The position among `positions` nearest `wanted` at which `reach` covers none of
// the `taken` boxes, tried in steps of a quarter of the reach's size; `wanted`
// (brought inside `positions`) when every position covers one.
engine::Vec2 clear_spot(const ui::Rect& positions, const ui::Rect& reach, const std::vector<ui::Rect>& taken,
                        engine::Vec2 wanted);

}  // namespace placing_bounds
