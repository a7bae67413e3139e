// The start of Level 2: shows the pouch the player chose and asks for an
// interstitial; its Sound action plays a cue for the scene's buttons and animations.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class Level2Load : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Cases;  // by pouch

  void on_started() override;
  void Sound(int i);
};
