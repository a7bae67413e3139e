#include "platform/surfaces/finger_trail.h"

namespace surfaces {

std::optional<ScreenSegment> FingerTrail::follow(const engine::Input& input, std::uint64_t frame) {
  if (!input.finger_down()) {
    last_.reset();
    return std::nullopt;
  }
  const engine::Vec2 now = input.finger_position();
  // A gap of a frame means the brush was off (disabled, or its object hidden):
  // joining the old point to the new one would draw a line the finger never made.
  const bool continues = last_ && last_frame_ + 1 == frame;
  const ScreenSegment segment{continues ? *last_ : now, now};
  last_ = now;
  last_frame_ = frame;
  return segment;
}

}  // namespace surfaces
