// A tiny UI scene for surface tests: a canvas filling the 1920 x 1080 screen (one
// canvas unit is one screen pixel) and elements on it, with a finger that sends
// its events through the engine's input queue, one frame per event.
#pragma once

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace surfaces_test {

using engine::Vec2;

constexpr Vec2 kScreenCentre{960, 540};

class SurfaceScene {
 public:
  SurfaceScene() : canvas_(&h.object("Canvas")) { canvas_->add<ui::Canvas>(); }

  // An element of `size` canvas units centred at `centre` (canvas units from the
  // screen centre, y up).
  engine::GameObject& element(const std::string& name, Vec2 size, Vec2 centre = {}, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = h.object(name, parent ? parent : canvas_);
    auto& rect = o.add<ui::RectTransform>();
    rect.size = size;
    rect.set_anchored_position(centre);
    return o;
  }
  engine::GameObject& canvas() { return *canvas_; }

  // Screen pixel of a point given in canvas units from the screen centre (y up).
  static Vec2 screen(Vec2 canvas_point) { return {kScreenCentre.x + canvas_point.x, kScreenCentre.y - canvas_point.y}; }

  void press(Vec2 at) { send(engine::FingerAction::down, at); }
  void slide(Vec2 to) { send(engine::FingerAction::move, to); }
  void lift(Vec2 at) { send(engine::FingerAction::up, at); }
  // Presses at `from`, slides through `steps` equal moves to `to`, one frame each, and lifts.
  void swipe(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) slide(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    lift(to);
  }

  testing_support::Harness h;

 private:
  void send(engine::FingerAction action, Vec2 at) {
    h.world.input().push({action, at});
    h.step();
  }
  engine::GameObject* canvas_;
};

}  // namespace surfaces_test
