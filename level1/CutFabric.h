// The cutter's blade: it counts its contacts with the dots of the cutting line,
// turning each touched dot into a cut mark; the 99th contact ends the cutting and,
// three seconds later, the step.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

class CutFabric : public engine::Component {
 public:
  engine::Color Collor;  // the colour of a cut dot

  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  engine::Routine EnableAnimator();

 private:
  std::int32_t i = 0;  // dot contacts so far; a dot touched again counts again
};
