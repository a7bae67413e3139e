/*
 * Builds one-off tweens for moves and scales that start from the object's present value, and hands
 * them to its tween component.
 */
#include "platform/fx/glide.h"

#include "platform/engine/object.h"
#include "platform/fx/tween_target.h"
#include "platform/fx/tweens.h"

namespace fx {
namespace {

void glide(engine::GameObject& object, Tween tween, engine::Vec3 target, float seconds, Ease easing) {
  // The kind and space must be set by now, since they decide which value is read. A glide still
  // running has left its latest value on the object, so the new one continues from there.
  tween.from = read_value(object, tween);
  tween.to = target;
  tween.duration = seconds;
  tween.easing = easing;
  tweens_of(object).start_one_off(std::move(tween));
}

}  // namespace

void move_to(engine::GameObject& object, engine::Vec3 target, float seconds, Space space, Ease easing) {
  Tween tween;
  tween.kind = TweenKind::move;
  tween.space = space;
  glide(object, std::move(tween), target, seconds, easing);
}

void scale_to(engine::GameObject& object, engine::Vec3 target, float seconds, Ease easing) {
  Tween tween;
  tween.kind = TweenKind::scale;
  glide(object, std::move(tween), target, seconds, easing);
}

Tweens& tweens_of(engine::GameObject& object) {
  if (Tweens* tweens = object.get<Tweens>()) return *tweens;
  return object.add<Tweens>();
}

}  // namespace fx
