// Follows the finger from frame to frame for a brush: the path to stroke this frame
// runs from where the finger was last frame to where it is now, so a fast swipe
// leaves no gaps. A press, or a brush that missed a frame, starts a fresh stroke.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace surfaces {

struct ScreenSegment {
  engine::Vec2 from;  // screen pixels
  engine::Vec2 to;
};

class FingerTrail {
 public:
  // The segment to stroke on `frame`, or nothing while the finger is up.
  std::optional<ScreenSegment> follow(const engine::Input& input, std::uint64_t frame);

 private:
  std::optional<engine::Vec2> last_;
  std::uint64_t last_frame_ = 0;
};

}  // namespace surfaces
