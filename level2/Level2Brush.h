// The brush of Level 2: while it is held, the pouch's dirt layer (a scratch-off
// surface) is erased under it; when the layer is all gone the brush leaves and the
// drier, the air gun, comes. A press puts the brush under the finger at its own
// depth, and each press and release writes whether the dirt can be erased.
#pragma once

#include "game/BrushTool.h"
#include "platform/engine/registry.h"

class Level2Brush : public level_kit::BrushTool {
 public:
  using BrushTool::canvas;  // taken at creation from the brush's drag behaviour

  Level2Brush();

 private:
  // Level2Brush's Instance is the brush created last.
  void become_instance() override;
  void on_rubbing(bool erasable) override;
};
