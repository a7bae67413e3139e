// The first splash: opens the scene at build position 1 after 3 s.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

class SplashPanel : public engine::Component {
 public:
  void on_started() override;

 private:
  engine::Routine changeScene();
};
