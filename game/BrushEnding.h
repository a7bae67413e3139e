// A level's brush, as the scratch-off progress handler sees it: each level's brush
// registers itself as the world's brush when it is created (the last one created
// wins), and the handler ends that brush once the dirt layer is fully erased.
#pragma once

#include "platform/engine/component.h"

namespace level_kit {

class BrushEnding : public engine::Component {
 public:
  virtual void EndBrush() = 0;

 protected:
  void register_as_level_brush();
};

// The brush registered last in `world`; a content fault when there is none.
BrushEnding& level_brush(engine::World& world);

}  // namespace level_kit
