/*
 * Looks up the world's gate and, on its first opening, runs the queued requests.
 */
#include "ads/ConsentGate.h"

#include <utility>

ConsentGate& ConsentGate::of(engine::World& world) { return world.registry().get<ConsentGate>(); }

void ConsentGate::open(engine::World& world) {
  if (open_) return;
  open_ = true;
  world.log().info("Consent settled: the ads that waited for it are asked for now");
  // Iterates a detached list, so a request that queues another can't disturb the loop.
  for (const std::function<void()>& request : std::exchange(waiting_, {})) request();
}
