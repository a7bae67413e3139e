// The glitter brush: pressed, it jumps under the finger and paints the chosen
// glitter there until the finger lifts; it sounds while it is dragged.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/canvas.h"

class GlitterBrush : public engine::Component {
 public:
  engine::Ref<ui::Canvas> canvas;  // the canvas the brush lives in

  void on_created() override;
  void on_started() override;

  unsigned handled_events() const override {
    return engine::kPress | engine::kRelease | engine::kDragStart | engine::kDragEnd;
  }
  void on_press(const engine::PointerEvent& event) override;
  void on_release(const engine::PointerEvent& event) override;
  void on_drag_start(const engine::PointerEvent& event) override;
  void on_drag_end(const engine::PointerEvent& event) override;
};
