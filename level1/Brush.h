// The brush of step 2: while it is held, the pouch's dirt layer (a scratch-off
// surface) is erased under it; when the layer is all gone the brush leaves and
// the drier comes. A press puts the brush onto the canvas under the finger.
#pragma once

#include "game/BrushTool.h"
#include "platform/engine/registry.h"

class Brush : public level_kit::BrushTool {
 public:
  Brush();

 private:
  // Brush's Instance is the brush created last.
  void become_instance() override;
};
