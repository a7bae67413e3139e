// Frame time, game time and real time as the frame loop advances them.
#pragma once

#include <cstdint>

namespace engine {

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
