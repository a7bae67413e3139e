/*
 * Words the giving-up line, with the plan's patience cut to whole seconds.
 */
#include "app/players/finger_plan.h"

namespace players {

std::string gave_up_line(const std::string& what) {
  return "autoplay: gave up after " + std::to_string(static_cast<int>(FingerPlan::kPatience)) + " s waiting for " +
         what;
}

}  // namespace players
