// A countdown from 9 to 0, a digit every 1.2 seconds, that reports the glue step
// when it ends, as the drier does.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

class StopWatch : public engine::Component {
 public:
  engine::ObjectRef ClockDigit;  // with a text; tweens "Watch" and "Close"
  engine::ObjectRef TextPaint;   // the label shown during the countdown; tween "Close"

  void on_started() override;

  engine::Routine StartStopWatch();
};
