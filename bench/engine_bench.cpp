// Frame cost of the engine core: idle behaviours, waiting routines, and the
// handles every component reaches its neighbours through.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {

struct Idle : engine::Component {
  int frames = 0;
  void on_frame() override { ++frames; }
};

struct Sleeper : engine::Component {
  engine::Routine Nap() {
    // The loop has no end, so a started routine waits again after each resume and is still there
    // for every frame measured.
    for (;;) co_await engine::next_frame();
  }
};

void frame_with_idle_behaviours(benchmark::State& state) {
  engine::World world;
  world.build([&] {
    for (int i = 0; i < state.range(0); ++i) world.create_object("Idle").add<Idle>();
  });
  // One step before the timed loop keeps whatever the first frame does only once out of the
  // measurement.
  world.step(1.0 / 60);
  for (auto _ : state) world.step(1.0 / 60);
  // An item is one behaviour in one frame: 1000 objects over 500 iterations make 500,000 items, so
  // the rates of the two sizes can be compared directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(frame_with_idle_behaviours)->Arg(1000)->Arg(10000);

void resume_waiting_routines(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) {
    Sleeper& s = world.create_object("Sleeper").add<Sleeper>();
    s.start_routine(s.Nap());
  }
  world.step(1.0 / 60);
  for (auto _ : state) world.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(resume_waiting_routines)->Arg(1000);

void resolve_handles(benchmark::State& state) {
  engine::World world;
  std::vector<engine::Ref<Idle>> components;
  std::vector<engine::ObjectRef> objects;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& o = world.create_object("Idle");
    // Each object is held in two ways, by a typed handle to its component and by a handle to the
    // object itself, so the timed loop covers both kinds.
    components.push_back(o.add<Idle>().self<Idle>());
    objects.push_back(o.ref());
  }
  for (auto _ : state) {
    int live = 0;
    for (const auto& c : components) live += c ? 1 : 0;
    for (const auto& o : objects) live += o ? 1 : 0;
    // Without this use of the sum the compiler could drop both loops as dead code.
    benchmark::DoNotOptimize(live);
  }
  // Times two because every object is tested through both its handles: 1000 objects count as 2000
  // items per iteration.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(resolve_handles)->Arg(1000);

}  // namespace
