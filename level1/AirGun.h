// The drier of step 2, shown when the brushing is done: held down it blows air,
// lights up, sounds and fills its progress bar at 0.1 a second; released, it rests
// and the bar keeps what it has. A full bar asks for an interstitial and, a second
// later, ends drying: the drier is fixed in place, its tick shown and the glue step
// reported, and the drier, its bar and the stopwatch leave. The stopwatch beside
// the bar may end drying first; drying ends once either way.
#pragma once

#include "game/DrierTool.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

class AirGun : public level_kit::DrierTool {
 public:
  engine::ObjectRef Tick;  // shown when drying is done

  AirGun();

  // Ends drying, the first time only: the stopwatch's way.
  void EndDrying();
  engine::Routine LeaveWithStep();

 private:
  void on_fixed_in_place() override;
};
