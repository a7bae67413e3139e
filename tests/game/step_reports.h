// Stands in for a level's step controller in tool tests and writes down every
// step a tool reports, passing each on to the step menu behind it when there is one.
#pragma once

#include <cstdint>
#include <vector>

#include "game/StepController.h"

namespace game_testing {

struct StepReports : level_kit::StepController {
  std::vector<std::int32_t> steps;
  level_kit::StepController* behind = nullptr;
  void on_created() override { register_as_step_controller(); }
  void report_step(std::int32_t step) override {
    steps.push_back(step);
    if (behind) behind->report_step(step);
  }
};

}  // namespace game_testing
