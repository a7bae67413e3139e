/*
 * Moves a pump over a row of water spots and checks that each touch leaves one drop, brings up the
 * next spot after a delay and, at the tenth, ends the washing step. The pump is placed directly
 * rather than dragged, and one world step after each move lets the contact be noticed. Progress is
 * read from the cleaner's counter, from which spots are active and from the step recorder. Since a
 * spot is hidden until its predecessor has been touched, the spots have to be visited in order
 * with time between them.
 */
#include "level2/Level2Cleaner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "platform/physics/box_collider.h"
#include "tests/level2/level2_world.h"

using engine::GameObject;
using level2_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// The washing step: the pump (its nozzle, child 0, plays "Pump"), the hidden drop
// template, and the ten water spots of pouch 0 in a row, only the first shown.
struct WashBench {
  WashBench() {
    h.add_records();
    h.world.build([&] {
      h.add_step_recorder();
      drop = &h.object("Drop");
      drop->set_tag("WaterDrop");
      drop->add<ui::Image>();
      drop->add<physics::BoxCollider>(engine::Vec2{0.3f, 0.3f});
      drop->set_active(false);
      spots = &h.object("Water0");
      for (int k = 0; k < 10; ++k) {
        GameObject& spot = h.object("Water", spots);
        // Four units apart, so the pump meets one spot at a time.
        spot.set_local_position({4.0f * k, 0, 0});
        spot.add<physics::BoxCollider>();
        h.object("Marker", &spot);
        spot.set_active(k == 0);
      }
      // The parent starts hidden too, so finding it active later proves that the cleaner showed
      // it.
      spots->set_active(false);
      other = &h.object("Dirt");
      // The dirt lies at -20 and the pump rests at 20, both well clear of the spots, so a contact
      // happens only when a test asks for one.
      other->set_local_position({0, -20, 0});
      other->add<physics::BoxCollider>();
      tick = &h.object("WashTick");
      tick->set_active(false);
      pump = &h.object("Pump");
      pump->set_local_position({0, 20, 0});
      level2_testing::add_tweens(h.object("Nozzle", pump), {"Pump"});
      level2_testing::add_audio(*pump, "pump.wav");
      pump->add<physics::BoxCollider>();
      pump->add<MyDragScript>();
      level2_testing::add_tweens(*pump, {"Close"});
      cleaner = &pump->add<Level2Cleaner>();
      cleaner->Drop = drop->ref();
      cleaner->Water = {spots->ref()};
      cleaner->Tick = tick->ref();
      cleaner->clip = {"splash.wav", 0.3};
    });
    h.step();
    h.trace.clear();
  }
  GameObject& spot(int k) const { return spots->child(static_cast<std::size_t>(k)); }
  void pump_on(const GameObject& target) {
    pump->set_local_position(target.world_position());
    h.step();
  }
  // Leaving the spot matters: coming back afterwards is a fresh contact rather than the old one
  // continuing.
  void pump_off() {
    pump->set_local_position({0, 20, 0});
    h.step();
  }
  int drops_on(const GameObject& s) const {
    int n = 0;
    for (const GameObject* c : s.children()) n += c->tag() == "WaterDrop";
    return n;
  }

  level2_testing::Level2World h;
  GameObject *drop = nullptr, *spots = nullptr, *other = nullptr, *tick = nullptr, *pump = nullptr;
  Level2Cleaner* cleaner = nullptr;
};

TEST(Level2Cleaner, WhenFirstEnabledItShowsTheSpotsOfThePouch) {
  WashBench b;
  EXPECT_TRUE(b.spots->active_self());
}

TEST(Level2Cleaner, ATouchedSpotGetsADropOnceAndTheNextSpotComesAThirdOfASecondLater) {
  WashBench b;
  b.pump_on(b.spot(0));
  EXPECT_EQ(b.drops_on(b.spot(0)), 1);
  EXPECT_FALSE(b.spot(0).child(0).active_self()) << "the marker goes";
  EXPECT_EQ(b.spot(0).children().back()->local_scale(), (engine::Vec3{0.3f, 0.3f, 0.3f}));
  EXPECT_TRUE(playing(b.pump->child(0), "Pump"));
  EXPECT_EQ(b.cleaner->i, 1);
  b.pump_off();
  b.pump_on(b.spot(0));
  EXPECT_EQ(b.cleaner->i, 1) << "its collider is gone";
  // Two steps have passed since the contact step, so this run stops one step short of 0.3 seconds
  // after it. The two steps that follow end one step beyond, which brackets the moment the spot
  // appears.
  b.h.run_for(0.3 - 3 * kDt);
  EXPECT_FALSE(b.spot(1).active_self());
  b.h.step(2);
  EXPECT_TRUE(b.spot(1).active_self());
}

TEST(Level2Cleaner, OtherContactsAreIgnored) {
  WashBench b;
  b.pump_on(*b.other);
  EXPECT_EQ(b.cleaner->i, 0);
}

TEST(Level2Cleaner, TheTenthSpotEndsTheWashAndReportsTheTowelStep) {
  WashBench b;
  for (int k = 0; k < 10; ++k) {
    b.pump_on(b.spot(k));
    b.pump_off();
    // Longer than the 0.3 second delay, so the next spot is active before the pump reaches it.
    b.h.run_for(0.35);
  }
  EXPECT_EQ(b.cleaner->i, 10);
  b.h.run_for(0.5);
  EXPECT_FALSE(b.pump->get<MyDragScript>()->enabled());
  EXPECT_TRUE(playing(*b.pump, "Close"));
  // The ending has two stages: dragging stops and "Close" plays first, while the report, the tick
  // and the hiding of the pump come within the following second.
  EXPECT_TRUE(b.h.steps->reports.empty());
  b.h.run_for(1.0);
  EXPECT_TRUE(b.tick->active_self());
  EXPECT_FALSE(b.pump->active_self());
  EXPECT_EQ(b.h.steps->reports, (std::vector<std::int32_t>{1}));
}

}  // namespace
