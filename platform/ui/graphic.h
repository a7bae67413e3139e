// Something the renderer draws on a canvas and the pointer can hit: images,
// raw images, texts. Drawn in hierarchy order (children after parents).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ui {

class Graphic : public engine::Component {
 public:
  engine::Color color{1, 1, 1, 1};  // components above 1 count as full
  bool raycast_target = true;

  // Whether a screen point hits this graphic (inside its rectangle by default).
  virtual bool hit_test(engine::Vec2 screen) const;

  // A graphic that starts or stops being live changes the list the finger
  // searches (GraphicOrder); final, so that no kind of graphic can keep it from
  // hearing.
  void on_enabled() final;
  void on_disabled() final;
};

}  // namespace ui
