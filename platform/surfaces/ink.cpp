/*
 * Sets up an ink: clamps the colour and keeps a texture only if its bytes cover its stated size,
 * else plain colour.
 */
#include "platform/surfaces/ink.h"

namespace surfaces {
namespace {

bool has_pixels(const ui::PixelBuffer& b) {
  return b.width > 0 && b.height > 0 && b.rgba.size() >= static_cast<std::size_t>(b.width) * b.height * 4;
}

}  // namespace

Ink::Ink(engine::Color color, std::shared_ptr<const ui::PixelBuffer> texture)
    : color_(color.clamped()), texture_(texture && has_pixels(*texture) ? std::move(texture) : nullptr) {}

}  // namespace surfaces
