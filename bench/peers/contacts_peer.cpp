// Whole-process measure of the frame loop with trigger contacts: a row of sensor
// boxes and a few boxes that sweep along them, 12,000 frames at 1/60 s.
//   contacts_peer [SENSORS MOVERS]   (default 200 sensors, 1 mover)
// Sensors are 10x10 boxes 10 units apart at y = 100; mover k is a 16x16 box at
// x = (frame + 40k) mod 2000. Prints the sensor entries the movers counted and
// the microseconds from set-up to end.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"

namespace {

constexpr int kFrames = 12000;
constexpr float kSensorSpacing = 10;
constexpr float kRowHeight = 100;
constexpr std::uint64_t kSweepLength = 2000;
constexpr std::uint64_t kMoverSpacing = 40;

struct Layout {
  int sensors = 200;
  int movers = 1;
};

// Moves its object along the row each frame and counts the sensors it enters.
struct Sweeper : engine::Component {
  std::uint64_t lead = 0;  // how far ahead of the first mover this one runs
  int entered = 0;
  void on_frame() override {
    const std::uint64_t x = (world().time().frame + lead) % kSweepLength;
    object().set_local_position({static_cast<float>(x), kRowHeight, 0});
  }
  void on_contact_begin(const engine::Contact&) override { ++entered; }
};

void build_row(engine::World& world, const Layout& layout, std::vector<Sweeper*>& sweepers) {
  for (int i = 0; i < layout.sensors; ++i) {
    engine::GameObject& sensor = world.create_object("Sensor");
    sensor.set_local_position({static_cast<float>(i) * kSensorSpacing, kRowHeight, 0});
    sensor.add<physics::BoxCollider>(engine::Vec2{10, 10});
  }
  for (int k = 0; k < layout.movers; ++k) {
    const std::uint64_t lead = kMoverSpacing * static_cast<std::uint64_t>(k);
    engine::GameObject& mover = world.create_object("Sweeper");
    mover.set_local_position({static_cast<float>(lead % kSweepLength), kRowHeight, 0});
    mover.add<physics::BoxCollider>(engine::Vec2{16, 16});
    Sweeper& sweeper = mover.add<Sweeper>();
    sweeper.lead = lead;
    sweepers.push_back(&sweeper);
  }
}

std::optional<int> count_in(std::string_view text, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > most) return std::nullopt;
  return value;
}

std::optional<Layout> layout_of(int argc, char** argv) {
  if (argc == 1) return Layout{};
  if (argc != 3) return std::nullopt;
  const std::optional<int> sensors = count_in(argv[1], 1'000'000);
  const std::optional<int> movers = count_in(argv[2], 10'000);
  if (!sensors || !movers) return std::nullopt;
  return Layout{*sensors, *movers};
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Layout> layout = layout_of(argc, argv);
  if (!layout) {
    std::fprintf(stderr, "usage: contacts_peer [SENSORS MOVERS] (0 to 1000000 sensors, 0 to 10000 movers)\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  engine::World world;
  std::vector<Sweeper*> sweepers;
  world.scenes().add("Row", [&](engine::World& w) { build_row(w, *layout, sweepers); });
  world.load_scene_now(0);
  for (int frame = 0; frame < kFrames; ++frame) world.step(1.0 / 60.0);
  int entered = 0;
  for (const Sweeper* sweeper : sweepers) entered += sweeper->entered;
  const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::printf("frames %d entered %d usec %lld\n", kFrames, entered, static_cast<long long>(usec.count()));
  return 0;
}
