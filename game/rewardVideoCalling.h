// The lock badge of a lockable button: shown while the button's item is locked,
// hidden once its reward has been earned. A button without one is always free.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class rewardVideoCalling : public engine::Component {
 public:
  engine::ObjectRef rewardIcon;  // the badge picture on the button
  int ID = 0;                    // the item's lock ID; shared IDs unlock together

  void on_enabled() override { check(); }
  // Hides the badge when the item is unlocked.
  void check();
};
