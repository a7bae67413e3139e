// The brush of step 2: while it is held, the pouch's dirt layer (a scratch-off
// surface) is erased under it; when the layer is all gone the brush leaves and
// the drier comes.
#pragma once

#include <vector>

#include "game/BrushEnding.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas.h"

class Brush : public level_kit::BrushEnding {
 public:
  // The scratch-off progress handler ends the brush through it.

  std::vector<engine::ObjectRef> Scratch;  // the dirt layer of each pouch shape; child 0 has the surface
  engine::ObjectRef Dryer;                 // the drier, shown when brushing ends

  void on_created() override;
  void on_started() override;

  unsigned handled_events() const override {
    return engine::kPress | engine::kRelease | engine::kDragStart | engine::kDragEnd;
  }
  void on_press(const engine::PointerEvent& event) override;
  void on_release(const engine::PointerEvent& event) override;
  void on_drag_start(const engine::PointerEvent& event) override;
  void on_drag_end(const engine::PointerEvent& event) override;

  void EndBrush() override;

 private:
  void set_rubbing(bool rubbing);
  void move_under_finger();

  engine::Ref<ui::Canvas> canvas;  // the canvas of the brush's drag behaviour
};
