// The brush both levels rub the pouch's dirt off with: while it is held, the dirt
// layer (a scratch-off surface) is erased under it; when the layer is all gone the
// brush leaves and the drier comes.
#pragma once

#include <vector>

#include "game/BrushEnding.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/canvas.h"

namespace surfaces {
class ScratchSurface;
}

namespace level_kit {

// What the scene gives the brush.
struct BrushParts {
  std::vector<engine::ObjectRef> Scratch;  // by pouch; child 0 carries the scratch-off surface
  engine::ObjectRef Dryer;                 // the drier, shown when brushing ends
  // Where the bristles are from the brush's middle (canvas units): a press puts
  // them, not the middle, under the finger, since the dirt comes off under the
  // finger and the player scrubs with what he sees scrub.
  engine::Vec2 Bristles;
};

class BrushTool : public BrushEnding, public BrushParts {
 public:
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

 protected:
  // Where a press puts the brush: onto the canvas's plane under the finger, or
  // under the finger at the depth the brush has.
  enum class Depth { canvas_plane, own };
  explicit BrushTool(Depth under_finger) : under_finger_(under_finger) {}
  // What a level adds: its brush becomes its class's Instance at creation, and it
  // may tell whether the dirt can be erased at each press and release.
  virtual void become_instance() = 0;
  virtual void on_rubbing([[maybe_unused]] bool erasable) {}

  engine::Ref<ui::Canvas> canvas;  // taken at creation from the brush's drag behaviour

 private:
  surfaces::ScratchSurface& dirt() const;
  void set_rubbing(bool rubbing);
  void move_under_finger();

  Depth under_finger_;
};

}  // namespace level_kit
