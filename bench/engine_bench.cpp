// Frame cost of the engine core: idle behaviours and waiting routines.
#include <benchmark/benchmark.h>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {

struct Idle : engine::Component {
  int frames = 0;
  void on_frame() override { ++frames; }
};

struct Sleeper : engine::Component {
  engine::Routine Nap() {
    for (;;) co_await engine::next_frame();
  }
};

void frame_with_idle_behaviours(benchmark::State& state) {
  engine::World world;
  world.build([&] {
    for (int i = 0; i < state.range(0); ++i) world.create_object("Idle").add<Idle>();
  });
  world.step(1.0 / 60);
  for (auto _ : state) world.step(1.0 / 60);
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

}  // namespace
