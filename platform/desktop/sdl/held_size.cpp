/*
 * Counts consecutive frames at one size: asks in frames 5, 6 and 7 give 1, 2, 3; asking next in
 * frame 9 gives 1.
 */
#include "platform/desktop/sdl/held_size.h"

namespace desktop {

int HeldSize::ask(std::pair<int, int> size, std::uint64_t frame) {
  const bool first_this_frame = held_ == 0 || frame_ != frame;
  if (first_this_frame)
    held_ = size_ == size && frame_ + 1 == frame ? held_ + 1 : 1;
  else if (size_ != size)
    held_ = 1;
  size_ = size;
  frame_ = frame;
  return held_;
}

}  // namespace desktop
