// Easing curves for tweens: each maps the linear progress of a tween (0..1) to
// the eased progress, starting exactly at 0 and ending exactly at 1.
#pragma once

namespace fx {

enum class Ease {
  linear,
  in_quad,
  out_quad,
  in_out_quad,
  in_cubic,
  out_cubic,
  in_out_cubic,
  in_sine,
  out_sine,
  in_out_sine,
  in_back,
  out_back,
  in_out_back,
  out_elastic,
  out_bounce,
};

// Every curve, in declaration order (content tables and tests walk it).
inline constexpr Ease kEveryEase[] = {
    Ease::linear,   Ease::in_quad,  Ease::out_quad,    Ease::in_out_quad, Ease::in_cubic,
    Ease::out_cubic, Ease::in_out_cubic, Ease::in_sine, Ease::out_sine,   Ease::in_out_sine,
    Ease::in_back,  Ease::out_back, Ease::in_out_back, Ease::out_elastic, Ease::out_bounce,
};

// The eased progress for linear progress `t`; t is clamped to 0..1 first, so
// the ends are exact whatever the curve does in between (back and elastic
// curves overshoot 0..1 inside the range).
float ease(Ease curve, float t);

const char* ease_name(Ease curve);

}  // namespace fx
