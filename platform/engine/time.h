// Frame time, game time and real time as the frame loop advances them.
#pragma once

#include <cstdint>

namespace engine {

// Game time is a running sum of frame times, so a moment that should fall
// exactly on a frame (the end of a wait, a tween, a particle's lifetime, a
// clip) may be missed by a rounding hair; anything this close counts as reached.
inline constexpr double kTimeTolerance = 1e-6;  // seconds

struct Time {
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  double delta = 0;           // game seconds of this frame: min(real, 1/3) x time scale
  double unscaled_delta = 0;  // real seconds of this frame, capped like delta
  double game_time = 0;       // sum of delta
  double real_time = 0;       // real seconds since start
  double time_scale = 1;
  std::uint64_t frame = 0;    // frames stepped so far
};

}  // namespace engine
