// The highlight of a hint graphic: shown while the hint's animator runs (the step
// or item that is due), hidden while it rests, so the due one stands out.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/fx/animator.h"

class HintGlow : public engine::Component {
 public:
  engine::ObjectRef Glow;

  void on_frame() override;

 private:
  engine::Ref<fx::Animator> animator_;  // the hint's own, found once it is there
};
