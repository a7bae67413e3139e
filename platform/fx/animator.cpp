/*
 * Moves an object by its current clip. Each frame advance() adds the scaled frame time to the
 * clip's clock and branches on the kind: pulse and bob work out their deviation from the clock and
 * apply only the change against applied_, spin adds this frame's turn, and frames picks a sprite.
 * play() resets clock and applied_ together, so a restart measures from the object's present
 * state.
 */
#include "platform/fx/animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace fx {
namespace {

// A pulse of 100 % would shrink the object to nothing and lose its size.
constexpr float kMaxPulse = 0.9f;

// Zero at time 0, so a clip starts without a jump. At rate 2 and time 0.125 it has made a quarter
// turn and returns the full amplitude.
float wave(const AnimatorState& state, double time, float amplitude) {
  const double turns = time * static_cast<double>(state.rate);
  return amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * turns));
}

}  // namespace

void Animator::add_state(AnimatorState state) { states_.push_back(std::move(state)); }

void Animator::play() {
  time_ = 0;
  applied_ = 0;
  const AnimatorState* state = current_state();
  // Only logged: apply_frame() does nothing without an image.
  if (state && state->kind == ClipKind::frames && !object().get<ui::Image>())
    world().log().error("animator state \"" + state->name + "\" on " + object().path() +
                        " shows frames, but the object has no image");
}

void Animator::play(const std::string& state) {
  const auto found = std::find_if(states_.begin(), states_.end(),
                                  [&](const AnimatorState& s) { return s.name == state; });
  if (found == states_.end())
    throw std::invalid_argument("animator on " + object().path() + " has no state \"" + state + "\"");
  current_ = static_cast<std::size_t>(found - states_.begin());
  play();
}

const AnimatorState* Animator::current_state() const {
  return current_ < states_.size() ? &states_[current_] : nullptr;
}

void Animator::advance(double dt) {
  const AnimatorState* state = current_state();
  if (!state) return;
  const double step = dt * std::max(0.0f, speed);
  time_ += step;
  switch (state->kind) {
    case ClipKind::pulse: apply_pulse(*state); return;
    case ClipKind::bob: apply_bob(*state); return;
    case ClipKind::spin: {
      engine::Vec3 euler = object().local_euler();
      euler.z += static_cast<float>(step) * state->rate;
      object().set_local_euler(euler);
      return;
    }
    case ClipKind::frames: apply_frame(*state); return;
  }
}

void Animator::apply_pulse(const AnimatorState& state) {
  const float deviation = wave(state, time_, std::clamp(state.amplitude, 0.0f, kMaxPulse));
  // Divides out the last factor before applying the new one: from 0.1 to 0.2 a scale of 1.1 is
  // multiplied by 1.2 / 1.1 and becomes 1.2. The clamp above keeps the divisor well over zero.
  const float ratio = (1 + deviation) / (1 + applied_);
  applied_ = deviation;
  object().set_local_scale(object().local_scale() * ratio);
}

void Animator::apply_bob(const AnimatorState& state) {
  const float offset = wave(state, time_, state.amplitude);
  engine::Vec3 position = object().local_position();
  // With 3 applied and an offset of 5, y moves by 2, which keeps what others did to the position.
  position.y += offset - applied_;
  applied_ = offset;
  object().set_local_position(position);
}

void Animator::apply_frame(const AnimatorState& state) {
  auto* image = object().get<ui::Image>();
  if (!image || state.frames.empty()) return;
  const double shown = std::floor(time_ * static_cast<double>(std::max(0.0f, state.rate)));
  const double count = static_cast<double>(state.frames.size());
  // At rate 10 and time 0.55, shown is 5; of 4 frames a loop gives index 1, otherwise the last, 3,
  // is held.
  const double index = state.loop ? std::fmod(shown, count) : std::min(shown, count - 1);
  image->sprite = engine::content_at(state.frames, static_cast<long long>(index), "animator frames");
}

}  // namespace fx
