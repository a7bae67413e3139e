// Cost of the finger on the UI: one drag step through the input service, the
// raycast that every finger event makes over a crowded canvas, and a frame's
// worth of hit tests over a big, deep hierarchy that nothing changes between.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/engine/draw_order.h"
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
  // The event's delta is in screen pixels and the tile's position in canvas units, so the delta is
  // converted before it is added.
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
  // Tile 41 lands in column 1 of row 1, at (-856, 456); the step of 44 leaves 4 units between
  // tiles.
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
  // Screen y runs down and canvas y up, at two pixels a unit here, so (1920, 1680) is the middle
  // of the tile at (0, -300).
  Vec2 finger{1920, 1080 + 600};
  move_finger(world, input, engine::FingerAction::down, finger);
  // These moves come before the count starts, so that beginning the drag and any first-use
  // allocations stay out of allocs_per_step.
  for (int warm = 0; warm < 4; ++warm) move_finger(world, input, engine::FingerAction::move, finger = finger + Vec2{6, 0});
  float step = 3;
  const std::size_t before = allocations_so_far();
  for (auto _ : state) {
    // The finger goes 3 pixels left, then 3 back, so it stays on the tile however many iterations
    // run.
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
  // One ray is cast before counting, to leave first-use allocations out. The point is (39, 40) and
  // the first tile spans 40 to 80 across, so it misses by a single pixel.
  input.raycast(miss);
  const std::size_t before = allocations_so_far();
  for (auto _ : state) benchmark::DoNotOptimize(input.raycast(miss));
  state.counters["allocs_per_ray"] =
      static_cast<double>(allocations_so_far() - before) / static_cast<double>(state.iterations());
  // Each ray counts as one item per tile, so the rate reads as graphics tested per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(raycast)->Arg(500);

// `count` tiles as above, each row in a panel of its own and every tile holding
// a label without a graphic, under a tray of `keys` keys of 20 x 20 drawn on top
// along the bottom: a big, deep level with a few controls over it.
std::vector<Vec2> level_under_a_tray(engine::World& world, int count, int keys) {
  ui::Canvas& canvas = world.create_object("Canvas").add<ui::Canvas>();
  engine::GameObject* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 40 == 0) row = &world.create_object("Row", &canvas.object());
    engine::GameObject& tile = add_image(world, *row, {-900.0f + 44.0f * (i % 40), 500.0f - 44.0f * (i / 40)}, {40, 40});
    world.create_object("Label", &tile).add<ui::RectTransform>();
  }
  engine::GameObject& tray = world.create_object("Tray", &canvas.object());
  std::vector<Vec2> key_centres;
  for (int k = 0; k < keys; ++k) {
    const Vec2 at{-900.0f + 28.0f * k, -500};
    add_image(world, tray, at, {20, 20});
    key_centres.push_back({960 + at.x, 540 - at.y});
  }
  return key_centres;
}

// A frame with many fingers looked up (many events in one frame, or buttons
// asking what the resting mouse is over), all landing on the tray. Nothing
// changes the tree between them, so no lookup should walk the world.
void hit_tests_in_one_frame(benchmark::State& state) {
  engine::World world;
  const std::vector<Vec2> keys = level_under_a_tray(world, static_cast<int>(state.range(0)), 64);
  ui::PointerInput& input = world.service<ui::PointerInput>();
  input.raycast(keys.front());
  const engine::DrawOrder& order = world.service<engine::DrawOrder>();
  const std::uint64_t walks_before = order.walks();
  const std::size_t before = allocations_so_far();
  for (auto _ : state)
    for (const Vec2 key : keys) benchmark::DoNotOptimize(input.raycast(key));
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations_so_far() - before) / static_cast<double>(state.iterations());
  state.counters["walks_per_frame"] =
      static_cast<double>(order.walks() - walks_before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(hit_tests_in_one_frame)->Arg(2000);

}  // namespace
