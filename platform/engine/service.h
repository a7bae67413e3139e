// The places in the frame where the platform layers' services run, and the base
// of the services that run there. A service is a part a world keeps one of:
// World::service<T>() makes it with its world on first use and keeps it in the
// world's registry. Only one that derives from Service and overrides run()
// takes part in the frame; the others need not derive from it. The engine
// names the places, never the layers above it that fill them.
#pragma once

#include <type_traits>

namespace engine {

// Listed in frame order, which World::step keeps in one fixed table, whichever
// service was made first. One service acts at each place; a service without a
// place in the frame does not override run().
enum class Stage {
  input,      // step 3: pointer and drag events
  contacts,   // step 5: trigger contacts, pointer-over on colliders
  animation,  // step 8, first: tweens, animators and particle systems, in creation order
  surfaces,   // step 8: scratch surfaces, painters, then progress reports
  ad_clock,   // step 8, last: the ad sandbox's clock (delays, shown ads, deliveries)
};

class Service {
 public:
  virtual ~Service() = default;
  // Called at every place of the table, in its order; a service acts at its own.
  virtual void run(Stage) {}
};

// Whether the frame calls T's run(): T is a service that overrides it.
template <class T>
concept RunsInFrame =
    std::is_base_of_v<Service, T> && !std::is_same_v<decltype(&T::run), void (Service::*)(Stage)>;

}  // namespace engine
