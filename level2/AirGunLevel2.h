// The drier of Level 2, shown when the brushing is done: held down it blows air,
// lights up, sounds and fills its progress bar at 0.1 a second; released, it rests
// and the bar keeps what it has. A full bar asks for an interstitial and, a second
// later, fixes the drier in place and opens the decorating phase: the drier and its
// bar leave the pouch then, even while the finger is still on the drier.
#pragma once

#include "game/DrierTool.h"

class AirGunLevel2 : public level_kit::DrierTool {
 public:
  using DrierTool::Pressed;
  using DrierTool::Slide;  // found on child 0 of ProgressInfo when first enabled
  using DrierTool::done;   // the completion has not been started yet

  AirGunLevel2();

 protected:
  void on_fixed_in_place() override;
};
