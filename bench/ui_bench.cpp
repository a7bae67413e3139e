// Cost of the finger on the UI: one drag step through the input service, and the
// raycast that every finger event makes over a crowded canvas.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::Vec2;

// Follows the finger like the game's drag behaviour.
struct Follow : engine::Component {
  unsigned handled_events() const override { return engine::kPress | engine::kDragStart | engine::kDragMove; }
  void on_drag_move(const engine::PointerEvent& e) override {
    auto* rect = object().get<ui::RectTransform>();
    rect->set_anchored_position(rect->anchored_position() + ui::canvas_of(object())->screen_delta_to_canvas(e.delta));
  }
};

engine::GameObject& add_image(engine::World& world, engine::GameObject& parent, Vec2 at, Vec2 size) {
  engine::GameObject& o = world.create_object("Tile", &parent);
  auto& rect = o.add<ui::RectTransform>();
  rect.size = size;
  rect.set_anchored_position(at);
  o.add<ui::Image>();
  return o;
}

// `count` tiles of 40 x 40 in rows of 40 across the left of the canvas.
ui::Canvas& tiled_canvas(engine::World& world, int count) {
  ui::Canvas& canvas = world.create_object("Canvas").add<ui::Canvas>();
  for (int i = 0; i < count; ++i)
    add_image(world, canvas.object(), {-900.0f + 44.0f * (i % 40), 500.0f - 44.0f * (i / 40)}, {40, 40});
  return canvas;
}

void move_finger(engine::World& world, ui::PointerInput& input, engine::FingerAction action, Vec2 p) {
  world.input().push({action, p});
  input.run();
}

void drag_step(benchmark::State& state) {
  engine::World world;
  world.screen() = {3840, 2160};
  ui::Canvas& canvas = tiled_canvas(world, static_cast<int>(state.range(0)));
  add_image(world, canvas.object(), {0, -300}, {200, 200}).add<Follow>();
  ui::PointerInput& input = world.service<ui::PointerInput>();
  Vec2 finger{1920, 1080 + 600};
  move_finger(world, input, engine::FingerAction::down, finger);
  for (int warm = 0; warm < 4; ++warm) move_finger(world, input, engine::FingerAction::move, finger = finger + Vec2{6, 0});
  float step = 3;
  const std::size_t before = allocations_so_far();
  for (auto _ : state) {
    step = -step;
    finger.x += step;
    move_finger(world, input, engine::FingerAction::move, finger);
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(allocations_so_far() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(input.dragging());
}
BENCHMARK(drag_step)->Arg(0)->Arg(500);

void raycast(benchmark::State& state) {
  engine::World world;
  tiled_canvas(world, static_cast<int>(state.range(0)));
  ui::PointerInput& input = world.service<ui::PointerInput>();
  // Beside the first tile drawn, so every graphic is tested.
  const Vec2 miss{960 - 900 - 21, 540 - 500};
  input.raycast(miss);
  const std::size_t before = allocations_so_far();
  for (auto _ : state) benchmark::DoNotOptimize(input.raycast(miss));
  state.counters["allocs_per_ray"] =
      static_cast<double>(allocations_so_far() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(raycast)->Arg(500);

}  // namespace
