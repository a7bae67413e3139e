/*
 * Stores a shape taken from a picture's alpha or a polygon and turns it into a grid of bytes, 1
 * inside and 0 outside, with row 0 at the top. The factories check their input; rasterize() then
 * picks the method by kind_, and a whole shape is simply filled with ones. Both methods sample at
 * pixel centres, so one shape can serve grids of different sizes.
 */
#include "platform/surfaces/shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace surfaces {

Shape Shape::from_alpha(const ui::PixelBuffer& picture, std::uint8_t threshold) {
  // A negative side becomes 0 and is refused below, rather than wrapping to a huge count.
  const std::size_t count = static_cast<std::size_t>(std::max(0, picture.width)) * std::max(0, picture.height);
  if (count == 0 || picture.rgba.size() < count * 4)
    throw std::invalid_argument("shape picture has no pixels or fewer than its size says");
  Shape shape;
  shape.kind_ = Kind::picture;
  shape.picture_width_ = picture.width;
  shape.picture_height_ = picture.height;
  shape.picture_inside_.resize(count);
  // The threshold itself is inside: at 128, alpha 128 counts and 127 does not.
  for (std::size_t i = 0; i < count; ++i) shape.picture_inside_[i] = picture.rgba[i * 4 + 3] >= threshold ? 1 : 0;
  return shape;
}

Shape Shape::from_polygon(std::vector<engine::Vec2> points) {
  for (const engine::Vec2& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw std::invalid_argument("shape polygon has a point that is not a number");
  Shape shape;
  shape.kind_ = Kind::polygon;
  shape.polygon_ = std::move(points);
  return shape;
}

std::vector<std::uint8_t> Shape::rasterize(int width, int height) const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height, kind_ == Kind::whole ? 1 : 0);
  if (kind_ == Kind::picture) rasterize_picture(width, height, out);
  if (kind_ == Kind::polygon) rasterize_polygon(width, height, out);
  return out;
}

// Nearest picture pixel under each grid pixel's centre.
void Shape::rasterize_picture(int width, int height, std::vector<std::uint8_t>& out) const {
  for (int y = 0; y < height; ++y) {
    // With 4 picture rows on 8 grid rows, row 5 gives 5.5 * 4 / 8 = 2.75, so picture row 2.
    const int py = std::min(picture_height_ - 1, static_cast<int>((y + 0.5) * picture_height_ / height));
    for (int x = 0; x < width; ++x) {
      const int px = std::min(picture_width_ - 1, static_cast<int>((x + 0.5) * picture_width_ / width));
      out[static_cast<std::size_t>(y) * width + x] =
          picture_inside_[static_cast<std::size_t>(py) * picture_width_ + px];
    }
  }
}

// Scanlines through the pixel centres: the crossings of each row, paired up.
void Shape::rasterize_polygon(int width, int height, std::vector<std::uint8_t>& out) const {
  const std::size_t n = polygon_.size();
  // Fewer than three points enclose no area, so the grid stays all 0.
  if (n < 3) return;
  std::vector<double> crossings;
  for (int y = 0; y < height; ++y) {
    // Polygon points are fractions of the rectangle with y upwards, hence the flip: of 4 rows, row
    // 0 lies at 0.875.
    const double v = 1.0 - (y + 0.5) / height;
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const engine::Vec2 a = polygon_[i];
      const engine::Vec2 b = polygon_[(i + 1) % n];
      // Half-open in y, so a vertex on the scanline is crossed once, not twice.
      if ((a.y <= v) == (b.y <= v)) continue;
      // Level edges were skipped above, so b.y - a.y is not zero here.
      crossings.push_back(a.x + (v - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      // Takes the pixels whose centres lie between the two crossings: at width 8, 0.25 and 0.75
      // give 1.5 and 5.5, so pixels 2 to 5. The clamps cut off parts beyond the grid.
      const double first = std::max(0.0, std::ceil(crossings[k] * width - 0.5));
      const double last = std::min(width - 1.0, std::floor(crossings[k + 1] * width - 0.5));
      for (double x = first; x <= last; ++x) out[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] = 1;
    }
  }
}

}  // namespace surfaces
