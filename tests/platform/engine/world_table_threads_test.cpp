/*
 * Creates and destroys worlds on eight threads at once and checks that handles resolve only while
 * their world lives. Each thread counts its results in an Outcome, and the main thread checks them
 * after joining.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {

struct Marker : engine::Component {};

// Each thread runs worlds of its own, one after another, and keeps a handle
// from every world it has closed.
struct Outcome {
  int live_resolved = 0;
  int stale_resolved = 0;
};

Outcome make_and_close_worlds(int count) {
  Outcome outcome;
  std::vector<engine::Ref<Marker>> closed;
  for (int i = 0; i < count; ++i) {
    auto world = std::make_unique<engine::World>();
    Marker& marker = world->create_object("Marker").add<Marker>();
    const engine::Ref<Marker> handle = marker.self<Marker>();
    world->step(1.0 / 60);
    if (handle.get() == &marker && handle.world() == world.get()) ++outcome.live_resolved;
    // Every world in closed was destroyed at the end of its own pass of the loop, so none of these
    // handles may resolve, even with a new world now alive.
    for (const auto& old : closed)
      if (old) ++outcome.stale_resolved;
    closed.push_back(handle);
  }
  return outcome;
}

TEST(WorldTable, WorldsMadeAndDestroyedOnManyThreadsKeepTheirHandlesApart) {
  constexpr int kThreads = 8;
  constexpr int kWorlds = 60;
  // Sized up front so that each thread writes only its own element and no lock is needed.
  std::vector<Outcome> outcomes(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&outcomes, t] { outcomes[t] = make_and_close_worlds(kWorlds); });
  for (auto& thread : threads) thread.join();
  for (const Outcome& o : outcomes) {
    EXPECT_EQ(o.live_resolved, kWorlds);
    EXPECT_EQ(o.stale_resolved, 0) << "a handle of a closed world resolved";
  }
}

}  // namespace
