/*
 * Works out a tween's phase from its timing and elapsed seconds alone, keeping no state between
 * calls.
 */
#include "platform/fx/tween_phase.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"

namespace fx {
namespace {

bool is_return_play(const TweenTiming& timing, double play_index) {
  return timing.loop_style == LoopStyle::yoyo && std::fmod(play_index, 2.0) == 1.0;
}

TweenPhase finished_at_play(const TweenTiming& timing, double last_play) {
  return {true, true, is_return_play(timing, last_play) ? 0.0f : 1.0f};
}

}  // namespace

TweenPhase phase_at(const TweenTiming& timing, double elapsed) {
  const double active = elapsed - timing.delay;
  if (active < -engine::kTimeTolerance) return {};
  const bool forever = timing.loops < 0;
  const double plays = forever ? 0 : static_cast<double>(timing.loops) + 1;
  if (timing.duration <= 0) return finished_at_play(timing, forever ? 0 : plays - 1);

  // With a delay of 1, a duration of 2 and one yoyo repeat, 4.5 s elapsed leaves 3.5 active: play
  // 1, 0.75 into it, and so progress 0.25 on the way back.
  const double play_index = std::floor((active + engine::kTimeTolerance) / timing.duration);
  if (!forever && play_index >= plays) return finished_at_play(timing, plays - 1);

  const double into_play = (active - play_index * timing.duration) / timing.duration;
  // The tolerance can count a play as begun a hair early, which makes into_play slightly negative;
  // the clamp brings it back to 0.
  const float linear = static_cast<float>(std::clamp(into_play, 0.0, 1.0));
  return {true, false, is_return_play(timing, play_index) ? 1 - linear : linear};
}

}  // namespace fx
