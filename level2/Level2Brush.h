// The brush of Level 2: while it is held, the pouch's dirt layer (a scratch-off
// surface) is erased under it; when the layer is all gone the brush leaves and the
// drier, the air gun, comes.
#pragma once

#include <vector>

#include "game/BrushEnding.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas.h"

namespace surfaces {
class ScratchSurface;
}

class Level2Brush : public level_kit::BrushEnding {
 public:

  std::vector<engine::ObjectRef> Scratch;  // by pouch; child 0 carries the scratch-off surface
  engine::ObjectRef Dryer;                 // the air gun's object, shown when brushing ends
  engine::Ref<ui::Canvas> canvas;          // taken at creation from the brush's drag behaviour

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
  surfaces::ScratchSurface& dirt() const;
};
