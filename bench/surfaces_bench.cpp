// Cost of rubbing and painting: one finger stroke over a 512 x 512 scratch mask,
// and one stroke of the spray over a 512 x 512 painted layer, each a run of frames
// through the engine as the game plays them.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/surfaces/paint_decal.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_progress.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/surfaces/screen_hit_painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::Vec2;

constexpr int kSide = 512;
constexpr int kMoves = 16;

engine::GameObject& board(engine::World& world) {
  engine::GameObject& canvas = world.create_object("Canvas");
  canvas.add<ui::Canvas>();
  engine::GameObject& o = world.create_object("Pouch", &canvas);
  o.add<ui::RectTransform>().size = {kSide, kSide};
  return o;
}

// A zigzag from the top left to the bottom right of the 512 x 512 element centred
// on the 1920 x 1080 screen, one frame a point, then the finger lifts.
void stroke(engine::World& world) {
  const Vec2 top_left{960 - kSide / 2, 540 - kSide / 2};
  world.input().push({engine::FingerAction::down, top_left});
  world.step(1.0 / 60.0);
  for (int i = 1; i <= kMoves; ++i) {
    const float x = (i % 2 == 0) ? 0.0f : static_cast<float>(kSide);
    const Vec2 p = top_left + Vec2{x, static_cast<float>(kSide) * i / kMoves};
    world.input().push({engine::FingerAction::move, p});
    world.step(1.0 / 60.0);
  }
  world.input().push({engine::FingerAction::up, top_left});
  world.step(1.0 / 60.0);
}

void scratch_stroke(benchmark::State& state) {
  engine::World world;
  engine::GameObject& pouch = board(world);
  auto& surface = pouch.add<surfaces::ScratchSurface>();
  surface.set_resolution(kSide, kSide);
  surface.brush_radius = 30;
  float heard = 0;
  pouch.add<surfaces::ScratchProgress>().subscribe([&](float share) { heard = share; });
  std::size_t erased = 0;
  for (auto _ : state) {
    state.PauseTiming();
    surface.cover_all();
    state.ResumeTiming();
    stroke(world);
    erased += surface.erased_pixels();
  }
  benchmark::DoNotOptimize(heard);
  state.counters["pixels_per_stroke"] = static_cast<double>(erased) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<std::int64_t>(erased));
}
BENCHMARK(scratch_stroke)->Unit(benchmark::kMicrosecond);

// Arg 0 paints plain colour, arg 1 an 8 x 8 glitter texture.
void paint_stroke(benchmark::State& state) {
  engine::World world;
  engine::GameObject& pouch = board(world);
  auto& surface = pouch.add<surfaces::PaintSurface>();
  surface.set_resolution(kSide, kSide);
  surface.set_shape(surfaces::Shape::from_polygon({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}));
  engine::GameObject& spray = world.create_object("Spray");
  auto& decal = spray.add<surfaces::PaintDecal>();
  decal.color = {1, 0.4f, 0.7f, 0.6f};
  decal.radius = 30;
  if (state.range(0) == 1) {
    auto glitter = std::make_shared<ui::PixelBuffer>(8, 8);
    for (std::size_t i = 0; i < glitter->rgba.size(); ++i) glitter->rgba[i] = static_cast<std::uint8_t>(i * 37);
    decal.texture.pixels = glitter;
  }
  spray.add<surfaces::ScreenHitPainter>();
  for (auto _ : state) {
    state.PauseTiming();
    surface.clear_paint();
    state.ResumeTiming();
    stroke(world);
  }
  state.counters["pixels_painted"] = static_cast<double>(surface.painted_pixels());
}
BENCHMARK(paint_stroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
