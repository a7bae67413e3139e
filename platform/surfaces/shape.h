// Which part of a surface's rectangle belongs to it, e.g. the pouch outline inside
// a square picture: the whole rectangle, the opaque part of an alpha picture, or
// the inside of a polygon. Only pixels inside count for scratching and take paint.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/sprite.h"

namespace surfaces {

class Shape {
 public:
  // The whole rectangle.
  Shape() = default;
  // Pixels whose alpha is at least `threshold`; the picture is stretched over the rectangle.
  static Shape from_alpha(const ui::PixelBuffer& picture, std::uint8_t threshold = 128);
  // The inside of a polygon (even-odd rule) whose points are given in 0..1 of the
  // rectangle, x to the right and y upwards from its bottom left corner.
  static Shape from_polygon(std::vector<engine::Vec2> points);

  // One byte per pixel of a width x height grid over the rectangle, row 0 at the
  // top: 1 inside, 0 outside.
  std::vector<std::uint8_t> rasterize(int width, int height) const;

 private:
  enum class Kind { whole, picture, polygon };
  void rasterize_picture(int width, int height, std::vector<std::uint8_t>& out) const;
  void rasterize_polygon(int width, int height, std::vector<std::uint8_t>& out) const;

  Kind kind_ = Kind::whole;
  int picture_width_ = 0;
  int picture_height_ = 0;
  std::vector<std::uint8_t> picture_inside_;
  std::vector<engine::Vec2> polygon_;
};

}  // namespace surfaces
