// A UI element that can be painted (the pouch in the decorating level): a layer of
// RGBA pixels over the element that takes paint only inside the element's shape.
//
// Drawing: layer() is stretched over the element's rectangle and drawn right
// after the element's own graphic, so the paint lies on top of the pouch.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/surfaces/ink.h"
#include "platform/surfaces/owned_texture.h"
#include "platform/surfaces/shape.h"

namespace surfaces {

class PaintSurface : public engine::Component {
 public:
  static constexpr int kDefaultResolution = 256;

  PaintSurface();

  // A new layer size; the paint is cleared.
  void set_resolution(int width, int height);
  void set_shape(Shape shape);
  void clear_paint();
  // Lays `ink` with a round brush (radius in canvas units) along a path given in
  // screen pixels, its edge smoothed over one pixel; pixels outside the shape stay
  // untouched.
  void paint_stroke(engine::Vec2 from_screen, engine::Vec2 to_screen, float radius, const Ink& ink);
  // Whether a screen point lies on the element's rectangle as transformed.
  bool under_screen_point(engine::Vec2 screen) const;

  const ui::Texture& layer() const { return layer_.texture(); }
  int width() const { return layer_.width(); }
  int height() const { return layer_.height(); }
  bool inside_shape(int x, int y) const;
  std::array<std::uint8_t, 4> pixel(int x, int y) const;  // r, g, b, a
  // Shape pixels, and how many of them hold any paint: kept as pixels are painted.
  std::size_t shape_pixels() const { return shape_total_; }
  std::size_t painted_pixels() const { return painted_total_; }
  float painted_fraction() const;

  void on_enabled() override;

 private:
  void rasterize_shape();
  std::size_t index(int x, int y) const;

  OwnedTexture layer_;
  Shape shape_;
  std::vector<std::uint8_t> inside_;
  std::size_t shape_total_ = 0;
  std::size_t painted_total_ = 0;
};

}  // namespace surfaces
