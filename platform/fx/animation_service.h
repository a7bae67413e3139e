// The frame service of step 8: advances every live tween component, animator
// and particle system by the frame's game time, in creation order.
#pragma once

#include "platform/engine/service.h"

namespace engine {
class World;
}

namespace fx {

class AnimationService : public engine::Service {
 public:
  explicit AnimationService(engine::World& world) : world_(world) {}
  void run(engine::Stage stage) override;

 private:
  engine::World& world_;
};

}  // namespace fx
