// Whole-process measure of the frame loop with trigger contacts: 200 sensor boxes
// in a row and one box that sweeps along them, 12,000 frames at 1/60 s. Prints
// the sensor entries the sweeper counted and the microseconds from set-up to end.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"

namespace {

constexpr int kFrames = 12000;
constexpr int kSensors = 200;
constexpr float kSensorSpacing = 10;
constexpr float kRowHeight = 100;
constexpr std::uint64_t kSweepLength = 2000;

// Moves its object to x = frame number mod 2000 each frame and counts the sensors it enters.
struct Sweeper : engine::Component {
  int entered = 0;
  void on_frame() override {
    engine::GameObject& self = object();
    self.set_local_position({static_cast<float>(world().time().frame % kSweepLength), kRowHeight, 0});
  }
  void on_contact_begin(const engine::Contact&) override { ++entered; }
};

void build_row(engine::World& world, Sweeper*& sweeper) {
  for (int i = 0; i < kSensors; ++i) {
    engine::GameObject& sensor = world.create_object("Sensor");
    sensor.set_local_position({static_cast<float>(i) * kSensorSpacing, kRowHeight, 0});
    sensor.add<physics::BoxCollider>(engine::Vec2{10, 10});
  }
  engine::GameObject& mover = world.create_object("Sweeper");
  mover.set_local_position({0, kRowHeight, 0});
  mover.add<physics::BoxCollider>(engine::Vec2{16, 16});
  sweeper = &mover.add<Sweeper>();
}

}  // namespace

int main() {
  const auto start = std::chrono::steady_clock::now();
  engine::World world;
  Sweeper* sweeper = nullptr;
  world.scenes().add("Row", [&](engine::World& w) { build_row(w, sweeper); });
  world.load_scene_now(0);
  for (int frame = 0; frame < kFrames; ++frame) world.step(1.0 / 60.0);
  const int entered = sweeper->entered;
  const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::printf("frames %d entered %d usec %lld\n", kFrames, entered, static_cast<long long>(usec.count()));
  return 0;
}
