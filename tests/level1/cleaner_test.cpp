/*
 * Moves a pump over a row of water spots and checks how each is washed: a splash, a drop on the
 * spot, its marker hidden and the next spot brought in 0.3 seconds later. A washed spot loses its
 * collider, which keeps it from counting twice. After the tenth the pump closes, then reports to
 * the step menu and disappears. pump_on() and pump_off() each move the pump and run a step, so a
 * contact has been handled when they return.
 */
#include "level1/Cleaner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "platform/physics/box_collider.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using engine::Vec3;
using level1_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// Step 0: the pump (with its nozzle, child 0, that plays "Pump"), the hidden drop
// template, and the group of ten water spots of pouch 0 in a row, of which the
// scene shows only the first.
struct WashBench {
  WashBench() {
    h.add_records();
    h.world.build([&] {
      m = level1_testing::add_step_menu(h.world);
      drop = &h.object("Drop");
      // drops_on() counts by this tag, which the copies are expected to carry too.
      drop->set_tag("WaterDrop");
      drop->add<ui::Image>();
      drop->add<physics::BoxCollider>(engine::Vec2{0.3f, 0.3f});
      drop->set_active(false);
      spots = &h.object("Water0");
      for (int k = 0; k < 10; ++k) {
        // All ten share the name Water, which is what makes a contact count as a spot; they stand
        // 4 apart so that the pump meets one at a time.
        GameObject& spot = h.object("Water", spots);
        spot.set_local_position({4.0f * k, 0, 0});
        spot.add<physics::BoxCollider>();
        h.object("Marker", &spot);
        spot.set_active(k == 0);
      }
      // Hidden, so that the first test can see the cleaner show it.
      spots->set_active(false);
      tick = &h.object("WashTick");
      tick->set_active(false);
      pump = &h.object("Pump");
      pump->set_local_position({0, 20, 0});
      level1_testing::add_tweens(h.object("Nozzle", pump), {"Pump"});
      level1_testing::add_audio(*pump, "pump.wav");
      pump->add<physics::BoxCollider>();
      pump->add<MyDragScript>();
      level1_testing::add_tweens(*pump, {"Close"});
      cleaner = &pump->add<Cleaner>();
      cleaner->Drop = drop->ref();
      cleaner->Water = {spots->ref()};
      cleaner->Tick = tick->ref();
      cleaner->Clip = {"splash.wav", 0.3};
    });
    h.step();
    h.trace.clear();
  }
  GameObject& spot(int k) const { return spots->child(static_cast<std::size_t>(k)); }
  void pump_on(const GameObject& target) {
    // The pump has no parent, so a world position can be used as its local one.
    pump->set_local_position(target.world_position());
    h.step();
  }
  void pump_off() {
    pump->set_local_position({0, 20, 0});
    h.step();
  }
  int drops_on(const GameObject& s) const {
    int n = 0;
    for (const GameObject* c : s.children()) n += c->tag() == "WaterDrop";
    return n;
  }
  int splashes() const {
    int n = 0;
    for (const auto& e : h.audio->calls()) n += e.kind == fx::AudioCallKind::play_once && e.clip.asset == "splash.wav";
    return n;
  }

  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  GameObject *drop = nullptr, *spots = nullptr, *tick = nullptr, *pump = nullptr;
  Cleaner* cleaner = nullptr;
};

TEST(Cleaner, WhenFirstEnabledItShowsThePouchsSpots) {
  WashBench b;
  EXPECT_TRUE(b.spots->active_self());
  EXPECT_TRUE(b.spot(0).active_self());
  EXPECT_FALSE(b.spot(1).active_self());
}

TEST(Cleaner, ATouchedSpotGetsADropAndCountsOnce) {
  WashBench b;
  b.pump_on(b.spot(0));
  EXPECT_EQ(b.splashes(), 1);
  EXPECT_FALSE(b.spot(0).child(0).active_self());
  ASSERT_EQ(b.drops_on(b.spot(0)), 1);
  // The drop joins the spot after the marker, so it is the last child.
  const GameObject& water = *b.spot(0).children().back();
  EXPECT_TRUE(water.active_self());
  EXPECT_EQ(water.world_position(), b.spot(0).world_position());
  EXPECT_EQ(water.local_scale(), (Vec3{0.3f, 0.3f, 0.3f}));
  EXPECT_TRUE(playing(b.pump->child(0), "Pump"));
  EXPECT_EQ(b.spot(0).get<physics::BoxCollider>(), nullptr);
  b.pump_off();
  b.pump_on(b.spot(0));
  EXPECT_EQ(b.splashes(), 1);
  EXPECT_EQ(b.drops_on(b.spot(0)), 1);
}

TEST(Cleaner, TheNextSpotComesIntoViewThreeTenthsOfASecondAfterAContact) {
  WashBench b;
  b.pump_on(b.spot(0));
  // pump_on() ran the step of the contact; this stops one step short of 0.3 seconds after it.
  b.h.run_for(0.3 - kDt);
  EXPECT_FALSE(b.spot(1).active_self());
  b.h.step();
  EXPECT_TRUE(b.spot(1).active_self());
}

TEST(Cleaner, OnlyObjectsNamedWaterAreWashed) {
  WashBench b;
  GameObject& other = b.h.object("Puddle");
  other.set_local_position({0, -10, 0});
  other.add<physics::BoxCollider>();
  b.pump_on(other);
  EXPECT_EQ(b.splashes(), 0);
  EXPECT_TRUE(b.spot(0).child(0).active_self());
}

TEST(Cleaner, AfterTheTenthSpotThePumpClosesAndReportsTheTowel) {
  WashBench b;
  for (int k = 0; k < 10; ++k) {
    // Stops the test at a spot that never appeared, since a hidden one could not be touched.
    ASSERT_TRUE(b.spot(k).active_self()) << k;
    b.pump_on(b.spot(k));
    b.h.run_for(0.3);
  }
  EXPECT_TRUE(b.pump->get<MyDragScript>()->enabled());
  // By 0.8 seconds after the last contact the drag is off and the pump is closing; the report
  // comes one second later, to the step.
  b.h.run_for(0.5);
  EXPECT_FALSE(b.pump->get<MyDragScript>()->enabled());
  EXPECT_TRUE(playing(*b.pump, "Close"));
  b.h.run_for(1 - kDt);
  EXPECT_EQ(b.m.clickable(), 0);
  EXPECT_TRUE(b.pump->active_self());
  b.h.step();
  EXPECT_EQ(b.m.clickable(), 1);
  EXPECT_TRUE(b.tick->active_self());
  EXPECT_FALSE(b.pump->active_self());
  EXPECT_EQ(b.splashes(), 10);
}

}  // namespace
