// A canvas: the root of a UI tree. Its reference resolution is 1920 x 1080
// (landscape); the scale factor follows the screen height, so canvas units are
// reference pixels. The canvas maps canvas units to world units so that its
// height is the camera's view (10 world units). A canvas is a draw layer: canvases
// draw by their sort order, then in hierarchy order (see engine::DrawOrder).
#pragma once

#include "platform/engine/draw_order.h"
#include "platform/engine/math.h"

namespace ui {

class Canvas : public engine::DrawLayer {
 public:
  static constexpr engine::Vec2 kReference{1920, 1080};

  float scale_factor() const;
  engine::Vec2 size() const;  // in canvas units
  // Screen pixel -> point local to the canvas's rectangle (origin at its centre).
  engine::Vec2 screen_to_canvas(engine::Vec2 screen) const;
  engine::Vec2 canvas_to_screen(engine::Vec2 local) const;
  engine::Vec3 canvas_to_world(engine::Vec2 local) const;
  // A finger movement in screen pixels (y down) as canvas units (y up): what a
  // dragged element adds to its anchored position to follow the finger.
  engine::Vec2 screen_delta_to_canvas(engine::Vec2 delta) const;
  // Keeps the canvas transform and its rect transform in step with the screen.
  void fit_to_screen();

  // Also makes sure the pointer input service runs, so a world with UI takes fingers.
  void on_created() override;
  void on_frame() override { fit_to_screen(); }
};

// The canvas an object belongs to (the nearest one at or above it), or null.
Canvas* canvas_of(const engine::GameObject& object);

}  // namespace ui
