// The contract between a level's tools and its step controller: a tool that has
// finished its work names the step that is due next, and the controller makes that
// step's button the clickable one. Each level's controller registers itself as the
// world's step controller when it is created; the last one created wins.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace level_kit {

class StepController : public engine::Component {
 public:
  // Writes `step` into the controller's CurrentButton and enables that button.
  virtual void report_step(std::int32_t step) = 0;

 protected:
  void register_as_step_controller();
};

}  // namespace level_kit
