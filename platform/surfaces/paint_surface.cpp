/*
 * Keeps an RGBA layer, a byte mask of the shape at the same resolution, and two counts that must
 * agree with both. A stroke is mapped from screen to grid pixels and cut into row spans, where the
 * ink blends into each pixel the mask lets through. Changing the resolution or shape rebuilds mask
 * and counts together, so the painted fraction needs no scan.
 */
#include "platform/surfaces/paint_surface.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/object.h"
#include "platform/surfaces/brush_rim.h"
#include "platform/surfaces/rect_grid.h"
#include "platform/surfaces/surface_system.h"
#include "platform/ui/rect_transform.h"

namespace surfaces {

PaintSurface::PaintSurface() : layer_(kDefaultResolution, kDefaultResolution) { rasterize_shape(); }

void PaintSurface::set_resolution(int width, int height) {
  // Resizing comes first: the shape is rasterized at the layer's current size, and the painted
  // count is read from its zeroed pixels.
  layer_.resize(width, height);
  rasterize_shape();
}

void PaintSurface::set_shape(Shape shape) {
  shape_ = std::move(shape);
  rasterize_shape();
}

void PaintSurface::clear_paint() {
  std::fill(layer_.pixels().rgba.begin(), layer_.pixels().rgba.end(), 0);
  layer_.changed();
  painted_total_ = 0;
}

// Paint already outside a new shape stays where it is (it was laid when it was
// inside); only the counts follow the new shape.
void PaintSurface::rasterize_shape() {
  inside_ = shape_.rasterize(width(), height());
  shape_total_ = static_cast<std::size_t>(std::count(inside_.begin(), inside_.end(), 1));
  painted_total_ = 0;
  const std::vector<std::uint8_t>& rgba = layer_.pixels().rgba;
  for (std::size_t i = 0; i < inside_.size(); ++i)
    if (inside_[i] && rgba[i * 4 + 3] != 0) ++painted_total_;
}

void PaintSurface::paint_stroke(engine::Vec2 from_screen, engine::Vec2 to_screen, float radius, const Ink& ink) {
  const auto grid = RectGrid::of(object(), width(), height());
  if (!grid) return;
  std::vector<std::uint8_t>& rgba = layer_.pixels().rgba;
  bool laid = false;
  const GridStroke stroke = grid->stroke(from_screen, to_screen, radius);
  // The spans come from the stroke widened by half a pixel, but coverage is measured against the
  // original, so the outer half of the fading rim is visited too.
  for_each_stroke_span(reach_of_rim(stroke), width(), height(),
                       [&](int row, int first, int last) {
                         // Spans are clipped to the grid, so one checked index per row is enough.
                         std::size_t i = index(first, row);
                         for (int x = first; x <= last; ++x, ++i) {
                           if (!inside_[i]) continue;
                           std::uint8_t* px = &rgba[i * 4];
                           const bool was_bare = px[3] == 0;
                           ink.lay(px, x, row, rim_coverage(stroke, x, row));
                           laid = true;
                           // Only a change from alpha 0 counts: repainting adds nothing, and ink
                           // too faint to round up to alpha 1 leaves the pixel bare.
                           if (was_bare && px[3] != 0) ++painted_total_;
                         }
                       });
  if (laid) layer_.changed();
}

bool PaintSurface::under_screen_point(engine::Vec2 screen) const {
  const auto* rect = object().get<ui::RectTransform>();
  return rect && rect->contains_screen_point(screen);
}

bool PaintSurface::inside_shape(int x, int y) const { return inside_[index(x, y)] != 0; }

std::array<std::uint8_t, 4> PaintSurface::pixel(int x, int y) const {
  const std::uint8_t* px = &layer_.pixels().rgba[index(x, y) * 4];
  return {px[0], px[1], px[2], px[3]};
}

float PaintSurface::painted_fraction() const {
  if (shape_total_ == 0) return 0;
  return static_cast<float>(static_cast<double>(painted_total_) / static_cast<double>(shape_total_));
}

std::size_t PaintSurface::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height())
    throw std::out_of_range("paint layer pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                            std::to_string(width()) + "x" + std::to_string(height()));
  // In a 256-wide layer (3, 2) gives 2 * 256 + 3 = 515, so its RGBA bytes start at 2060.
  return static_cast<std::size_t>(y) * width() + x;
}

void PaintSurface::on_enabled() { world().service<SurfaceSystem>().join(*this); }

}  // namespace surfaces
