#include "game/MyDragScript.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/glide.h"
#include "platform/ui/finger_placement.h"

namespace {
constexpr float kGlideSeconds = 1.0f;

// Below the lower limit goes up to it, then above the upper limit down to it.
float clamp_between(float value, float lower, float upper) { return std::min(std::max(value, lower), upper); }
}  // namespace

void MyDragScript::on_created() {
  StartPosition = object().world_position();
  LocalPosition = object().local_position();
  RT = object().find<ui::RectTransform>();
  canvasgroup = object().find<ui::CanvasGroup>();
}

// The current pointer, not the event's own position, as the platform reports it.
void MyDragScript::on_press(const engine::PointerEvent&) {
  if (GrabArea == GrabPoint::Pivot) ui::jump_to_finger(object(), *canvas);
}

void MyDragScript::on_drag_start(const engine::PointerEvent&) {
  // Objects under the element must see the finger while it is carried.
  canvasgroup->blocks_raycasts = false;
}

void MyDragScript::on_drag_move(const engine::PointerEvent& event) {
  RT->set_anchored_position(RT->anchored_position() + canvas->screen_delta_to_canvas(event.delta));
  if (ClampType == Clamping::Clamp) clamp();
  if (Rotate == RotatePoint::Yes) mirror_at_line();
}

void MyDragScript::on_drag_end(const engine::PointerEvent&) { canvasgroup->blocks_raycasts = true; }

void MyDragScript::on_release(const engine::PointerEvent&) {
  if (Position == OnUpPosition::StartPosition) return_to_start();
}

void MyDragScript::clamp() {
  engine::GameObject& element = object();
  if (Type == PositionType::LocalPosition) {
    const engine::Vec3 p = element.local_position();
    element.set_local_position({clamp_between(p.x, X1, X2), clamp_between(p.y, Y1, Y2), Z});
  } else {
    const engine::Vec3 p = element.world_position();
    element.set_world_position({clamp_between(p.x, X1, X2), clamp_between(p.y, Y1, Y2), Z});
  }
}

// Left of the line the picture faces left (negative x scale), at or right of it
// right; the element's own scale flips with it.
void MyDragScript::mirror_at_line() {
  engine::GameObject& element = object();
  engine::GameObject& picture = *RotateObj;
  const float x = element.local_position().x;
  const engine::Vec3 picture_scale = picture.local_scale();
  const float s = picture_scale.x;
  const bool faces_wrong_way = (x < RotateX && s > 0) || (x >= RotateX && s < 0);
  if (!faces_wrong_way) return;
  picture.set_local_scale({-s, picture_scale.y, 0});
  const engine::Vec3 own = element.local_scale();
  element.set_local_scale({-own.x, own.y, 0});
}

void MyDragScript::return_to_start() {
  engine::GameObject& element = object();
  const bool local = Type == PositionType::LocalPosition;
  if (MovetoStart == Movement::Fast) {
    if (local) {
      element.set_local_position(LocalPosition);
    } else {
      element.set_world_position(StartPosition);
    }
    return;
  }
  fx::move_to(element, local ? LocalPosition : StartPosition, kGlideSeconds,
              local ? fx::Space::local : fx::Space::world);
}
