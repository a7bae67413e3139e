// How many drawn frames running a picture has been asked for at one size. A
// picture is made at the exact pixels it covers only once its size holds, so one
// whose size changes every frame (a zoom) is not rasterised every frame.
#pragma once

#include <cstdint>
#include <utility>

namespace desktop {

class HeldSize {
 public:
  // Notes that the picture is asked for at `size` in drawn frame `frame`; the
  // frames running it has been asked for at that size. Asked at two sizes in
  // one frame, neither holds.
  int ask(std::pair<int, int> size, std::uint64_t frame);

 private:
  std::pair<int, int> size_{};
  std::uint64_t frame_ = 0;  // the frame it was last asked in
  int held_ = 0;
};

}  // namespace desktop
