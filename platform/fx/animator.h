// An animator: plays one of its states, simple procedural clips set up by
// content (a pulsing highlight, a bobbing hint, a spinning part, a cycle of
// sprite frames), at its playback speed while it is live.
//
// Pulse, bob and spin change the object by how much the clip moved since the
// last frame, so they ride on top of whatever else moves the object (a drag, a
// tween). Disabling the animator leaves the object as it is; enabling it again
// plays the current state from its start, measured from where the object then is.
#pragma once

#include <string>
#include <vector>

#include "platform/fx/animated.h"
#include "platform/ui/sprite.h"

namespace fx {

enum class ClipKind {
  pulse,   // scale swells and shrinks by `amplitude` (0.1 = 10 %), `rate` cycles a second
  bob,     // local y rises and falls by `amplitude` units, `rate` cycles a second
  spin,    // turns about z at `rate` degrees a second
  frames,  // shows `frames` on the object's image in turn, `rate` frames a second
};

struct AnimatorState {
  std::string name;
  ClipKind kind = ClipKind::pulse;
  float amplitude = 0.1f;
  float rate = 1;
  std::vector<ui::Sprite> frames;
  bool loop = true;  // frames: false holds the last frame
};

class Animator : public Animated {
 public:
  float speed = 1;  // playback speed; 0 holds the clip where it is; negative counts as 0

  void add_state(AnimatorState state);
  // Plays the current state from its start (the first state until another is chosen).
  void play();
  // Makes the named state current and plays it from its start; an unknown name
  // is a content fault and throws.
  void play(const std::string& state);
  const AnimatorState* current_state() const;
  double state_time() const { return time_; }

  void advance(double dt) override;
  void on_enabled() override { play(); }

 private:
  void apply_pulse(const AnimatorState& state);
  void apply_bob(const AnimatorState& state);
  void apply_frame(const AnimatorState& state);

  std::vector<AnimatorState> states_;
  std::size_t current_ = 0;
  double time_ = 0;
  float applied_ = 0;  // the pulse factor's or bob offset's deviation already applied to the object
};

}  // namespace fx
