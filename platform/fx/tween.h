// One tween as content sets it up (or code starts it): what it drives on its
// object, from where to where, and its timing and easing.
#pragma once

#include <string>

#include "platform/engine/math.h"
#include "platform/fx/ease.h"
#include "platform/fx/tween_phase.h"

namespace fx {

enum class TweenKind {
  move,    // the position, in local or world units (see Space)
  scale,   // the local scale
  fade,    // the alpha of the object's canvas group, or else of its graphic's colour
  rotate,  // the local rotation about z, in degrees
};

enum class Space { local, world };

struct Tween {
  std::string id;
  TweenKind kind = TweenKind::move;
  Space space = Space::local;  // for moves
  // Moves and scales use the whole vector; fades and rotations use x only.
  engine::Vec3 from;
  engine::Vec3 to;
  bool from_current = false;  // begin from the object's value when the tween begins, not `from`
  float duration = 1;
  float delay = 0;
  Ease easing = Ease::out_quad;
  int loops = 0;  // extra plays after the first; -1 repeats forever
  LoopStyle loop_style = LoopStyle::restart;
  bool play_on_enable = false;

  TweenTiming timing() const { return {duration, delay, loops, loop_style}; }

  static Tween move(std::string id, engine::Vec3 from, engine::Vec3 to, float seconds);
  static Tween scale(std::string id, engine::Vec3 from, engine::Vec3 to, float seconds);
  static Tween fade(std::string id, float from_alpha, float to_alpha, float seconds);
  static Tween rotate(std::string id, float from_degrees, float to_degrees, float seconds);
};

}  // namespace fx
