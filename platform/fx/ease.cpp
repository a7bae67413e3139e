/*
 * Turns linear progress into eased progress with closed formulas that keep no state. Callers enter
 * through ease(), which settles the ends and NaN itself and hands only values strictly between 0
 * and 1 to inner(); that picks the formula and leaves the longer curves to helpers. A new curve
 * needs a case in both switches, or it eases linearly and is named "unknown".
 */
#include "platform/fx/ease.h"

#include <cmath>
#include <numbers>

namespace fx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;          // overshoot of the back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness meet at height 1, because n equals d squared. At t = 1 / d
// the first gives n / (d * d) = 1 and the second, shifted by 1.5 / d, gives 0.25 + 0.75 = 1, so
// changing n, d or an offset alone opens a jump.
float out_bounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The halves meet at 0.5: at t = 0.5 the second has u = -1 and gives (-1 + 2) / 2.
float in_out_back(float t) {
  if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

// At t = 1 the decaying wave still adds about 0.0005, so the curve relies on ease() to pin its
// end.
float out_elastic(float t) {
  constexpr float c = 2 * kPi / 3;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

// The curve between the ends; the ends themselves are pinned by ease().
float inner(Ease curve, float t) {
  switch (curve) {
    case Ease::linear: return t;
    case Ease::in_quad: return t * t;
    case Ease::out_quad: return 1 - (1 - t) * (1 - t);
    case Ease::in_out_quad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::in_cubic: return t * t * t;
    case Ease::out_cubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::in_out_cubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::in_sine: return 1 - std::cos(t * kPi / 2);
    case Ease::out_sine: return std::sin(t * kPi / 2);
    case Ease::in_out_sine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::in_back: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::out_back: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::in_out_back: return in_out_back(t);
    case Ease::out_elastic: return out_elastic(t);
    case Ease::out_bounce: return out_bounce(t);
  }
  return t;
}

}  // namespace

float ease(Ease curve, float t) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  return inner(curve, t);
}

const char* ease_name(Ease curve) {
  switch (curve) {
    case Ease::linear: return "linear";
    case Ease::in_quad: return "in_quad";
    case Ease::out_quad: return "out_quad";
    case Ease::in_out_quad: return "in_out_quad";
    case Ease::in_cubic: return "in_cubic";
    case Ease::out_cubic: return "out_cubic";
    case Ease::in_out_cubic: return "in_out_cubic";
    case Ease::in_sine: return "in_sine";
    case Ease::out_sine: return "out_sine";
    case Ease::in_out_sine: return "in_out_sine";
    case Ease::in_back: return "in_back";
    case Ease::out_back: return "out_back";
    case Ease::in_out_back: return "in_out_back";
    case Ease::out_elastic: return "out_elastic";
    case Ease::out_bounce: return "out_bounce";
  }
  return "unknown";
}

}  // namespace fx
