// What a brush lays on a painted layer: a colour, optionally multiplied by a
// texture tiled over the layer one texel a pixel (glitter sparkles stay put on
// the pouch while the brush moves), laid over what is painted already.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/math.h"
#include "platform/ui/sprite.h"

namespace surfaces {

class Ink {
 public:
  explicit Ink(engine::Color color, std::shared_ptr<const ui::PixelBuffer> texture = nullptr);

  // Lays the ink over the RGBA pixel at `rgba`, which sits at (x, y) of the layer;
  // a pixel the brush only partly covers takes that `share` of it.
  void lay(std::uint8_t* rgba, int x, int y, float share = 1) const;
  bool textured() const { return texture_ != nullptr; }

 private:
  engine::Color color_;  // clamped to 0..1
  std::shared_ptr<const ui::PixelBuffer> texture_;  // null, or one with pixels
};

// A share 0..1 as a byte, rounding half up.
inline std::uint8_t ink_byte(float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); }

// Inline, as it runs for every pixel a brush covers.
inline void Ink::lay(std::uint8_t* rgba, int x, int y, float share) const {
  engine::Color src = color_;
  src.a *= share;
  if (texture_) {
    const std::size_t at = (static_cast<std::size_t>(y % texture_->height) * texture_->width + x % texture_->width) * 4;
    const std::uint8_t* texel = &texture_->rgba[at];
    constexpr float kUnit = 1.0f / 255.0f;
    src = {src.r * texel[0] * kUnit, src.g * texel[1] * kUnit, src.b * texel[2] * kUnit, src.a * texel[3] * kUnit};
  }
  if (src.a <= 0) return;
  // Straight (not premultiplied) alpha, source over destination.
  const float kept = rgba[3] / 255.0f * (1 - src.a);  // the share of what was there that shows through
  const float out_a = src.a + kept;
  const float new_weight = src.a / out_a;
  const float old_weight = kept / out_a / 255.0f;
  rgba[0] = ink_byte(src.r * new_weight + rgba[0] * old_weight);
  rgba[1] = ink_byte(src.g * new_weight + rgba[1] * old_weight);
  rgba[2] = ink_byte(src.b * new_weight + rgba[2] * old_weight);
  rgba[3] = ink_byte(out_a);
}

}  // namespace surfaces
