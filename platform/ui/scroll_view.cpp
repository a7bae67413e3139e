#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ui {

using engine::Vec2;

namespace {
// The content's rectangle in the viewport's local units.
Rect content_bounds(const engine::GameObject& content, const RectTransform& rect) {
  const Vec2 at = content.local_position().xy();
  const Vec2 scale = content.local_scale().xy();
  const Rect own = rect.local_rect();
  const Vec2 a{at.x + own.min.x * scale.x, at.y + own.min.y * scale.y};
  const Vec2 b{at.x + own.max.x * scale.x, at.y + own.max.y * scale.y};
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The part of a wanted shift that keeps the content covering the viewport along
// one axis. Content smaller than the viewport cannot cover it and is pinned to
// `rest` instead: lists start at their left or top edge.
float covering_shift(float wanted, float content_min, float content_max, float view_min, float view_max,
                     float rest) {
  const float lowest = view_max - content_max;
  const float highest = view_min - content_min;
  if (lowest > highest) return rest;
  return std::clamp(wanted, lowest, highest);
}
}  // namespace

void ScrollView::on_drag_move(const engine::PointerEvent& e) {
  engine::GameObject* moving = content.get();
  const Canvas* canvas = canvas_of(object());
  const RectTransform* view = object().get<RectTransform>();
  const RectTransform* rect = moving ? moving->get<RectTransform>() : nullptr;
  if (!canvas || !view || !rect) return;
  const Vec2 wanted = canvas->screen_delta_to_canvas(e.delta);
  const Rect c = content_bounds(*moving, *rect);
  const Rect v = view->local_rect();
  Vec2 shift;
  if (horizontal) shift.x = covering_shift(wanted.x, c.min.x, c.max.x, v.min.x, v.max.x, v.min.x - c.min.x);
  if (vertical) shift.y = covering_shift(wanted.y, c.min.y, c.max.y, v.min.y, v.max.y, v.max.y - c.max.y);
  moving->set_local_position(moving->local_position() + engine::Vec3{shift.x, shift.y, 0});
}

}  // namespace ui
