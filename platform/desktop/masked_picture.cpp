/*
 * Multiplies a picture's alpha by a mask's alpha, the mask resampled to the picture's size. A
 * sampling position depends on the column or the row alone, so taps works them out once per axis
 * and masked_pixels looks them up for each pixel. The blending itself is integer work with weights
 * out of 256.
 */
#include "platform/desktop/masked_picture.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
// Where pixel `i` of `to` pixels falls on a grid of `from` pixels, as the two
// neighbours and the weight of the second (bilinear sampling on pixel centres).
struct Tap {
  int first = 0;
  int second = 0;
  int weight = 0;  // 0..256
};

// With to = 4 and from = 2 the positions are 0, 0.25, 0.75 and 1 after clamping, so the weights
// are 0, 64, 192 and 0. At the last pixel both neighbours are index 1, which keeps reads inside
// the grid.
std::vector<Tap> taps(int to, int from) {
  std::vector<Tap> out(static_cast<std::size_t>(to));
  const float step = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    const float at = std::clamp((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(from - 1));
    const int first = static_cast<int>(at);
    out[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                        static_cast<int>(std::lround((at - static_cast<float>(first)) * 256))};
  }
  return out;
}

int mask_alpha(const ui::PixelBuffer& mask, int x, int y) {
  return mask.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) + static_cast<std::size_t>(x)) * 4 + 3];
}

// The two weights add up to 256, so equal inputs come back unchanged and full coverage stays 255.
int blend(int a, int b, int weight) { return (a * (256 - weight) + b * weight) >> 8; }
}  // namespace

std::vector<std::uint8_t> masked_pixels(const PictureView& picture, const ui::PixelBuffer& mask) {
  const std::size_t w = static_cast<std::size_t>(std::max(0, picture.width));
  const std::size_t h = static_cast<std::size_t>(std::max(0, picture.height));
  std::vector<std::uint8_t> out(w * h * 4);
  if (w == 0 || h == 0) return out;
  // With an empty or too short mask, coverage stays 255 and the picture keeps its own alpha.
  const bool mask_usable = mask.width > 0 && mask.height > 0 &&
                           mask.rgba.size() >= static_cast<std::size_t>(mask.width) * mask.height * 4;
  // At least 1, because taps clamps to from - 1, which must not fall below 0.
  const std::vector<Tap> columns = taps(picture.width, std::max(1, mask.width));
  const std::vector<Tap> rows = taps(picture.height, std::max(1, mask.height));
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* src = picture.rgba + y * static_cast<std::size_t>(picture.pitch);
    std::uint8_t* dst = out.data() + y * w * 4;
    const Tap& row = rows[y];
    for (std::size_t x = 0; x < w; ++x) {
      int coverage = 255;
      if (mask_usable) {
        const Tap& col = columns[x];
        const int top = blend(mask_alpha(mask, col.first, row.first), mask_alpha(mask, col.second, row.first), col.weight);
        const int bottom =
            blend(mask_alpha(mask, col.first, row.second), mask_alpha(mask, col.second, row.second), col.weight);
        coverage = blend(top, bottom, row.weight);
      }
      std::copy_n(src + x * 4, 3, dst + x * 4);
      dst[x * 4 + 3] = static_cast<std::uint8_t>(src[x * 4 + 3] * coverage / 255);
    }
  }
  return out;
}

}  // namespace desktop
