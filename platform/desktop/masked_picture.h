// A picture seen through a scratch-off mask: each pixel's alpha multiplied by
// the mask's alpha at the same place, the mask stretched over the picture and
// sampled smoothly, so the erased edge is soft at any picture size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/sprite.h"

namespace desktop {

struct PictureView {
  const std::uint8_t* rgba = nullptr;  // row by row from the top, 4 bytes a pixel
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes a row
};

// The picture's pixels (RGBA, tightly packed) with the mask applied.
std::vector<std::uint8_t> masked_pixels(const PictureView& picture, const ui::PixelBuffer& mask);

}  // namespace desktop
