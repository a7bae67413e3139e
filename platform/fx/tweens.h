// The tween component of an object: the named tweens that content sets up
// ("Open", "Close", ...), restarted and paused by id, and the one-off tweens
// that code starts (glides and zooms, see glide.h). Advanced at step 8 by the
// frame's game time while the component is live.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/fx/animated.h"
#include "platform/fx/tween.h"

namespace fx {

class Tweens : public Animated {
 public:
  Tweens() = default;
  // A copy takes the set-up tweens, not what is playing.
  Tweens(const Tweens& other);

  void add(Tween tween);
  std::size_t size() const { return named_.size(); }

  // Restarts every tween with this id from its start. A tween without a delay
  // takes its start value at once; one with a delay leaves the object alone
  // until the delay is over. A restart made during a frame advances from the
  // next frame on, so a tween of N seconds takes N seconds of frames.
  void restart(const std::string& id);
  // Stops the tweens with this id where they are.
  void pause(const std::string& id);
  // Stops every tween of the component where it is, one-offs included.
  void pause_all();
  bool is_playing(const std::string& id) const;

  // Plays a tween made by code. It replaces the one-off that drives the same
  // value (a move of either space, a scale, ...), which stops where it is, so a
  // new glide takes over from wherever the earlier one had got to. A tween of
  // no length sets its end value at once.
  void start_one_off(Tween tween);
  bool is_one_off_playing(TweenKind kind) const;

  void advance(double dt) override;
  void on_enabled() override;

 private:
  struct Entry {
    Tween tween;
    engine::Vec3 start;
    double elapsed = 0;
    bool playing = false;
    bool begun = false;
    std::uint64_t restarted_on_frame = 0;
  };

  void restart_entry(Entry& entry);
  void begin(Entry& entry);
  void advance_entry(Entry& entry, double dt);

  std::vector<Entry> named_;
  std::vector<Entry> one_offs_;
};

}  // namespace fx
