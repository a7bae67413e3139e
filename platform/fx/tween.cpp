/*
 * Builds tweens from a few arguments: the factories pass their kind and end values to make, which
 * leaves the other settings, such as delay, loops and easing, at the defaults of Tween.
 */
#include "platform/fx/tween.h"

namespace fx {
namespace {

Tween make(std::string id, TweenKind kind, engine::Vec3 from, engine::Vec3 to, float seconds) {
  Tween tween;
  tween.id = std::move(id);
  tween.kind = kind;
  tween.from = from;
  tween.to = to;
  tween.duration = seconds;
  return tween;
}

}  // namespace

Tween Tween::move(std::string id, engine::Vec3 from, engine::Vec3 to, float seconds) {
  return make(std::move(id), TweenKind::move, from, to, seconds);
}

Tween Tween::scale(std::string id, engine::Vec3 from, engine::Vec3 to, float seconds) {
  return make(std::move(id), TweenKind::scale, from, to, seconds);
}

Tween Tween::fade(std::string id, float from_alpha, float to_alpha, float seconds) {
  // Each alpha goes into x, so a fade from 1 to 0 has x = 1 in from and x = 0 in to.
  return make(std::move(id), TweenKind::fade, {from_alpha, 0}, {to_alpha, 0}, seconds);
}

Tween Tween::rotate(std::string id, float from_degrees, float to_degrees, float seconds) {
  return make(std::move(id), TweenKind::rotate, {from_degrees, 0}, {to_degrees, 0}, seconds);
}

}  // namespace fx
