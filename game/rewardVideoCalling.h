// The lock badge of a lockable button: shown while the button's item is locked,
// hidden once its reward has been earned. A button without one is always free.
// When the reward arrives the button has its "Unlocked!" moment: the sign that
// content gave it pops up for a second over the item, with the unlock cue.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

class rewardVideoCalling : public engine::Component {
 public:
  static constexpr double kUnlockedSeconds = 1.0;  // how long the sign stands
  static constexpr int kUnlockedCue = 5;           // the sound manager's unlock cue

  engine::ObjectRef rewardIcon;   // the badge picture on the button
  engine::ObjectRef unlockedSign;  // "Unlocked!", hidden but for the moment; none: no sign
  int ID = 0;                     // the item's lock ID; shared IDs unlock together

  void on_enabled() override { check(); }
  // A moment cut short by hiding the button is not picked up again later.
  void on_disabled() override;
  // Hides the badge when the item is unlocked.
  void check();
  // The "Unlocked!" moment, once the reward has been stored.
  void celebrate();

 private:
  engine::Routine show_unlocked_sign();
};
