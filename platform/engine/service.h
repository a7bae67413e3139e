// A frame service: a platform part (input, contacts, animation) that the world
// runs at its own step of every frame.
#pragma once

namespace engine {

enum class Stage {
  input,      // step 3: pointer and drag events
  contacts,   // step 5: trigger contacts
  animation,  // step 8: tweens, animators, particles, surfaces
};

class Service {
 public:
  virtual ~Service() = default;
  virtual void run(Stage) {}
};

}  // namespace engine
