// A scratch-off layer: the UI element's picture covers what lies beneath it, and
// while this component is live and the finger is down, a round brush erases the
// cover along the finger's path since the last frame (dirt rubbed off the pouch).
//
// Drawing: mask() is a texture of white pixels whose alpha is the coverage (255
// covered, 0 erased), stretched over the element's rectangle like its picture.
// The renderer multiplies the alpha of the element's picture by the mask's alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/surfaces/finger_trail.h"
#include "platform/surfaces/owned_texture.h"
#include "platform/surfaces/shape.h"

namespace surfaces {

class ScratchSurface : public engine::Component {
 public:
  static constexpr int kDefaultResolution = 256;

  float brush_radius = 40;  // canvas units

  ScratchSurface();

  // A new mask size; everything is covered again.
  void set_resolution(int width, int height);
  // Only pixels inside the shape count towards the erased share.
  void set_shape(Shape shape);
  void cover_all();
  // Erases the brush along a path given in screen pixels (the finger's, each frame).
  void erase_stroke(engine::Vec2 from_screen, engine::Vec2 to_screen);

  const ui::Texture& mask() const { return mask_.texture(); }
  int width() const { return mask_.width(); }
  int height() const { return mask_.height(); }
  bool covered(int x, int y) const;
  // Whether the pixel lies inside the shape, so counts towards the erased share.
  bool counts(int x, int y) const;
  // Pixels inside the shape, and how many of them are erased: kept up to date as
  // pixels flip, so reading them costs nothing.
  std::size_t countable_pixels() const { return countable_total_; }
  std::size_t erased_pixels() const { return erased_total_; }
  // erased / countable, exactly 1 once every countable pixel is erased; 0 when the
  // shape holds no pixel.
  float erased_fraction() const;

  void on_enabled() override;

 private:
  friend class SurfaceSystem;
  void advance();
  void count_shape();
  std::size_t index(int x, int y) const;

  OwnedTexture mask_;
  Shape shape_;
  std::vector<std::uint8_t> countable_;
  std::size_t countable_total_ = 0;
  std::size_t erased_total_ = 0;
  FingerTrail trail_;
};

}  // namespace surfaces
