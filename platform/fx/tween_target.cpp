/*
 * Maps a tween's kind to the property it drives, for reading and for writing. Both directions find
 * a fade's alpha through alpha_of, so they agree on the property.
 */
#include "platform/fx/tween_target.h"

#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace fx {
namespace {

// A canvas group wins over a graphic when the object has both. The result points into the
// component, and is null when neither is there.
float* alpha_of(const engine::GameObject& object) {
  if (auto* group = object.get<ui::CanvasGroup>()) return &group->alpha;
  if (auto* graphic = object.get<ui::Graphic>()) return &graphic->color.a;
  return nullptr;
}

}  // namespace

bool can_drive(const engine::GameObject& object, const Tween& tween) {
  return tween.kind != TweenKind::fade || alpha_of(object) != nullptr;
}

engine::Vec3 read_value(const engine::GameObject& object, const Tween& tween) {
  switch (tween.kind) {
    case TweenKind::move:
      return tween.space == Space::world ? object.world_position() : object.local_position();
    case TweenKind::scale: return object.local_scale();
    case TweenKind::fade: {
      // Without an alpha this yields 0 and write_value does nothing, so only can_drive tells the
      // caller that a fade has no target.
      const float* alpha = alpha_of(object);
      return {alpha ? *alpha : 0, 0};
    }
    case TweenKind::rotate: return {object.local_euler().z, 0};
  }
  return {};
}

void write_value(engine::GameObject& object, const Tween& tween, engine::Vec3 value) {
  switch (tween.kind) {
    case TweenKind::move:
      if (tween.space == Space::world)
        object.set_world_position(value);
      else
        object.set_local_position(value);
      return;
    case TweenKind::scale: object.set_local_scale(value); return;
    case TweenKind::fade:
      if (float* alpha = alpha_of(object)) *alpha = value.x;
      return;
    case TweenKind::rotate: {
      // Read back first so that the x and y angles are kept while z is replaced.
      engine::Vec3 euler = object.local_euler();
      euler.z = value.x;
      object.set_local_euler(euler);
      return;
    }
  }
}

}  // namespace fx
