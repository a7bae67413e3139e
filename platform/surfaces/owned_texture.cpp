/*
 * Creates, copies and resizes a surface's pixel buffer; a size outside the limit throws before the
 * buffer changes.
 */
#include "platform/surfaces/owned_texture.h"

#include <stdexcept>
#include <string>

namespace surfaces {
namespace {
constexpr int kMaxSide = 4096;
}

void check_resolution(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    throw std::invalid_argument("surface resolution " + std::to_string(width) + "x" + std::to_string(height) +
                                " is outside 1.." + std::to_string(kMaxSide));
}

OwnedTexture::OwnedTexture(int width, int height) {
  check_resolution(width, height);
  texture_.pixels = std::make_shared<ui::PixelBuffer>(width, height);
}

// `other` must still hold a buffer, as its pixels are copied into a new one.
OwnedTexture::OwnedTexture(const OwnedTexture& other)
    : texture_{other.texture_.asset, std::make_shared<ui::PixelBuffer>(*other.texture_.pixels)} {}

void OwnedTexture::resize(int width, int height) {
  check_resolution(width, height);
  ui::PixelBuffer& buffer = pixels();
  buffer.width = width;
  buffer.height = height;
  // assign() also overwrites the old bytes; a plain resize would keep them, misplaced under the
  // new row width.
  buffer.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  changed();
}

}  // namespace surfaces
