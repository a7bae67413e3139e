// A press on a step button that is not due answers with a little shake and a soft
// click, and does nothing else: only the due button is clickable.
#pragma once

#include "platform/engine/component.h"

class WaitYourTurn : public engine::Component {
 public:
  unsigned handled_events() const override { return engine::kPress; }
  void on_press(const engine::PointerEvent&) override;
};
