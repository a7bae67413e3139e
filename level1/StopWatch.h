// A countdown from 9 to 0, a digit every 1.2 seconds, that ends drying when it
// ends: the drier reports the glue step then, unless its full bar did so first.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

class AirGun;

class StopWatch : public engine::Component {
 public:
  engine::ObjectRef ClockDigit;  // with a text; tweens "Watch" and "Close"
  engine::ObjectRef TextPaint;   // the label shown during the countdown; tween "Close"
  engine::Ref<AirGun> Drier;     // the drier whose drying the countdown ends

  void on_started() override;

  engine::Routine StartStopWatch();
};
