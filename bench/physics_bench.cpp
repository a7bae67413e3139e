// Cost of the contacts step: pointer-over while the finger is down on a stack of
// overlapping colliders among a canvas full of others, a few movers among many
// standing colliders, a mover among standing polygons that overlap each other,
// and the overlap test of two turned hollow outlines.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact_service.h"
#include "platform/physics/polygon_collider.h"
#include "platform/ui/canvas.h"

namespace {

using engine::Vec2;

engine::GameObject& add_box(engine::World& world, engine::GameObject& parent, Vec2 at, float side) {
  engine::GameObject& o = world.create_object("Box", &parent);
  o.set_local_position({at.x, at.y, 0});
  o.add<physics::BoxCollider>(Vec2{side, side});
  return o;
}

// `range(0)` boxes of 40 x 40 canvas units in rows of 40 across the top of the
// canvas, apart from each other, and a stack of four nested boxes lower down with
// the finger on it, so every step picks the topmost of four.
void pointer_over(benchmark::State& state) {
  engine::World world;
  engine::GameObject& canvas = world.create_object("Canvas");
  canvas.add<ui::Canvas>();
  for (int i = 0; i < state.range(0); ++i)
    add_box(world, canvas, {-900.0f + 44.0f * static_cast<float>(i % 40), 500.0f - 44.0f * static_cast<float>(i / 40)},
            40);
  engine::GameObject* stack = &canvas;
  for (int depth = 0; depth < 4; ++depth) stack = &add_box(world, *stack, depth == 0 ? Vec2{0, -300} : Vec2{}, 200);
  world.input().set_finger(true, {960, 540 + 300});
  physics::ContactService& contacts = world.service<physics::ContactService>();
  for (int warm = 0; warm < 4; ++warm) contacts.run();
  const std::size_t before = allocations_so_far();
  for (auto _ : state) contacts.run();
  state.counters["allocs_per_step"] =
      static_cast<double>(allocations_so_far() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(contacts.hovered());
}
BENCHMARK(pointer_over)->Arg(0)->Arg(500);

// `range(0)` standing unit boxes edge to edge in a row and `range(1)` half-unit
// movers that each step one unit along it, so every step ends one contact and
// begins another for each mover; the step should cost what moves, not what stands.
void few_movers(benchmark::State& state) {
  engine::World world;
  engine::GameObject& row = world.create_object("Row");
  const int standing = static_cast<int>(state.range(0));
  for (int i = 0; i < standing; ++i) add_box(world, row, {static_cast<float>(i), 0}, 1);
  std::vector<engine::GameObject*> movers;
  for (int k = 0; k < state.range(1); ++k) movers.push_back(&add_box(world, row, {}, 0.5f));
  physics::ContactService& contacts = world.service<physics::ContactService>();
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % standing;
    for (std::size_t k = 0; k < movers.size(); ++k)
      movers[k]->set_local_position({static_cast<float>((x + 7 * static_cast<int>(k)) % standing), 0, 0});
    contacts.run();
  }
  state.counters["contacts"] = static_cast<double>(contacts.contact_count());
  state.counters["pairs_tested"] = static_cast<double>(contacts.pairs_tested());
}
BENCHMARK(few_movers)->Args({200, 1})->Args({20000, 1})->Args({20000, 50});

// A hollow outline (an L of three by three units), cut into several pieces.
const std::vector<Vec2> kEll{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

engine::GameObject& add_ell(engine::World& world, engine::GameObject& parent, Vec2 at, float degrees) {
  engine::GameObject& o = world.create_object("Ell", &parent);
  o.set_local_position({at.x, at.y, 0});
  o.set_local_euler({0, 0, degrees});
  o.add<physics::PolygonCollider>(kEll);
  return o;
}

// `range(0)` pairs of turned L outlines that overlap and stand still, and one
// box that moves back and forth beside them: the standing pairs keep their
// answers, so a step costs the mover's pairs only.
void standing_overlaps(benchmark::State& state) {
  engine::World world;
  engine::GameObject& field = world.create_object("Field");
  for (int i = 0; i < state.range(0); ++i) {
    const Vec2 at{10.0f * static_cast<float>(i), 0};
    add_ell(world, field, at, 20);
    add_ell(world, field, {at.x + 1.5f, at.y + 0.5f}, 110);
  }
  engine::GameObject& mover = add_box(world, field, {0, -5}, 1);
  physics::ContactService& contacts = world.service<physics::ContactService>();
  contacts.run();
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % 10;
    mover.set_local_position({static_cast<float>(x), -5, 0});
    contacts.run();
  }
  state.counters["contacts"] = static_cast<double>(contacts.contact_count());
  state.counters["pairs_tested"] = static_cast<double>(contacts.pairs_tested());
}
BENCHMARK(standing_overlaps)->Arg(10)->Arg(1000);

// The narrow phase alone: two turned L outlines, overlapping or just apart.
void hollow_outline_overlap(benchmark::State& state) {
  engine::World world;
  engine::GameObject& field = world.create_object("Field");
  const float gap = state.range(0) == 0 ? 1.5f : 4.5f;
  const physics::WorldShape a = add_ell(world, field, {0, 0}, 20).get<physics::PolygonCollider>()->world_shape();
  const physics::WorldShape b = add_ell(world, field, {gap, 0.5f}, 110).get<physics::PolygonCollider>()->world_shape();
  bool met = false;
  for (auto _ : state) {
    met = physics::overlaps(a, b);
    benchmark::DoNotOptimize(met);
  }
  state.counters["overlap"] = met ? 1 : 0;
}
BENCHMARK(hollow_outline_overlap)->Arg(0)->Arg(1);

}  // namespace
