// The water pump of both levels' washing step, run over each level's pump.
#include "game/WashTool.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/MyDragScript.h"
#include "platform/physics/box_collider.h"
#include "tests/game/cleaning_levels.h"

using engine::GameObject;
using engine::Vec3;
using cleaning_testing::counts;
using cleaning_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// The washing step: the pump (its nozzle, child 0, plays "Pump"), the hidden drop
// template, and the ten water spots of pouch 0 in a row, of which the scene shows
// only the first.
template <class Level>
struct WashBench {
  WashBench() {
    h.add_records();
    h.world.build([&] {
      h.add_level();
      drop = &h.object("Drop");
      drop->set_tag("WaterDrop");
      drop->add<ui::Image>();
      drop->add<physics::BoxCollider>(engine::Vec2{0.3f, 0.3f});
      // The template stays hidden; the pump places copies of it on the spots, and these have to be
      // switched on.
      drop->set_active(false);
      spots = &h.object("Water0");
      for (int k = 0; k < 10; ++k) {
        GameObject& spot = h.object("Water", spots);
        spot.set_local_position({4.0f * k, 0, 0});
        spot.add<physics::BoxCollider>();
        // The marker is child 0 of its spot, and a drop added later comes after it, so tests find
        // the drop as the last child.
        h.object("Marker", &spot);
        spot.set_active(k == 0);
      }
      // The group is hidden as well, so even the first spot is out of view until the pump shows
      // the group.
      spots->set_active(false);
      tick = &h.object("WashTick");
      tick->set_active(false);
      pump = &h.object("Pump");
      // The pump starts 20 units above the row, where it touches no spot.
      pump->set_local_position({0, 20, 0});
      cleaning_testing::add_tweens(h.object("Nozzle", pump), {"Pump"});
      cleaning_testing::add_audio(*pump, "pump.wav");
      pump->add<physics::BoxCollider>();
      pump->add<MyDragScript>();
      cleaning_testing::add_tweens(*pump, {"Close"});
      cleaner = &pump->add<typename Level::Cleaner>();
      cleaner->Drop = drop->ref();
      cleaner->Water = {spots->ref()};
      cleaner->Tick = tick->ref();
      // The clip is reached through the level's own accessor, so one bench can serve both pumps.
      // Its length is 0.3 seconds.
      Level::spot_clip(*cleaner) = {"splash.wav", 0.3};
    });
    h.step();
    h.trace.clear();
  }
  GameObject& spot(int k) const { return spots->child(static_cast<std::size_t>(k)); }
  // Leaves the pump on the target, unlike pump_off, which takes it away; each costs one frame,
  // which the timed tests have to allow for.
  void pump_on(const GameObject& target) {
    pump->set_local_position(target.world_position());
    h.step();
  }
  void pump_off() {
    pump->set_local_position({0, 20, 0});
    h.step();
  }
  // Counts by tag, so the marker, which is also a child of the spot, is left out.
  int drops_on(const GameObject& s) const {
    int n = 0;
    for (const GameObject* c : s.children()) n += c->tag() == "WaterDrop";
    return n;
  }
  MyDragScript& drag() const { return *pump->get<MyDragScript>(); }
  bool has_collider(const GameObject& s) const { return s.get<physics::BoxCollider>() != nullptr; }
  int splashes() const {
    int n = 0;
    // Filters by clip name, because the pump's own sound is recorded in the same list.
    for (const auto& e : h.audio->calls()) n += e.kind == fx::AudioCallKind::play_once && e.clip.asset == "splash.wav";
    return n;
  }

  cleaning_testing::CleaningWorld<Level> h;
  GameObject *drop = nullptr, *spots = nullptr, *tick = nullptr, *pump = nullptr;
  typename Level::Cleaner* cleaner = nullptr;
};

template <class Level>
class WashTool : public ::testing::Test {};
TYPED_TEST_SUITE(WashTool, cleaning_testing::Levels, cleaning_testing::LevelName);

TYPED_TEST(WashTool, WhenFirstEnabledItShowsThePouchsSpots) {
  WashBench<TypeParam> b;
  EXPECT_TRUE(b.spots->active_self());
  EXPECT_TRUE(b.spot(0).active_self());
  // Showing the group must not switch on the spots inside it; they appear one at a time as washing
  // goes on.
  EXPECT_FALSE(b.spot(1).active_self());
}

TYPED_TEST(WashTool, ATouchedSpotGetsADropAndCountsOnce) {
  WashBench<TypeParam> b;
  b.pump_on(b.spot(0));
  EXPECT_EQ(b.splashes(), 1);
  EXPECT_FALSE(b.spot(0).child(0).active_self()) << "the marker goes";
  ASSERT_EQ(b.drops_on(b.spot(0)), 1);
  const GameObject& water = *b.spot(0).children().back();
  // The copy is active although its template is not, sits on the spot and is scaled to 0.3.
  EXPECT_TRUE(water.active_self());
  EXPECT_EQ(water.world_position(), b.spot(0).world_position());
  EXPECT_EQ(water.local_scale(), (Vec3{0.3f, 0.3f, 0.3f}));
  EXPECT_TRUE(playing(b.pump->child(0), "Pump"));
  // Removing the collider is what keeps a spot from being counted twice: the second visit below
  // makes no contact, so there is no new splash, drop or count.
  EXPECT_FALSE(b.has_collider(b.spot(0)));
  EXPECT_TRUE(counts(*b.cleaner, 1));
  b.pump_off();
  b.pump_on(b.spot(0));
  EXPECT_EQ(b.splashes(), 1);
  EXPECT_EQ(b.drops_on(b.spot(0)), 1);
  EXPECT_TRUE(counts(*b.cleaner, 1)) << "its collider is gone";
  // Two frames have passed since the contact, so this stops one frame short of 0.3 seconds. The
  // next spot is still hidden there and must be showing two frames later, which also shows that
  // the second visit did not restart the wait.
  b.h.run_for(0.3 - 3 * kDt);
  EXPECT_FALSE(b.spot(1).active_self());
  b.h.step(2);
  EXPECT_TRUE(b.spot(1).active_self());
}

TYPED_TEST(WashTool, TheNextSpotComesIntoViewThreeTenthsOfASecondAfterAContact) {
  WashBench<TypeParam> b;
  b.pump_on(b.spot(0));
  // No other frame lies between the contact and this wait, so the next spot has to appear on
  // exactly the frame that completes 0.3 seconds.
  b.h.run_for(0.3 - kDt);
  EXPECT_FALSE(b.spot(1).active_self());
  b.h.step();
  EXPECT_TRUE(b.spot(1).active_self());
}

TYPED_TEST(WashTool, OnlyObjectsNamedWaterAreWashed) {
  WashBench<TypeParam> b;
  // It has a collider like a spot but another name, and lies 10 units below the row so that no
  // real spot is touched with it.
  GameObject& other = b.h.object("Puddle");
  other.set_local_position({0, -10, 0});
  other.add<physics::BoxCollider>();
  b.pump_on(other);
  EXPECT_EQ(b.splashes(), 0);
  EXPECT_TRUE(b.spot(0).child(0).active_self());
  EXPECT_TRUE(counts(*b.cleaner, 0));
}

// A contact names its other side by handle, which reads as empty once that side
// is gone; the pump skips such a contact instead of faulting.
TYPED_TEST(WashTool, AContactWhoseOtherSideIsGoneIsSkipped) {
  WashBench<TypeParam> b;
  GameObject& spot = b.h.object("Water");
  spot.add<physics::BoxCollider>();
  const engine::Contact contact{spot.ref(), {}};
  b.h.world.destroy(spot);
  b.h.step();
  // Without an empty handle the direct call below would test an ordinary contact.
  ASSERT_FALSE(contact.other);
  EXPECT_NO_THROW(b.cleaner->on_contact_begin(contact));
  EXPECT_EQ(b.splashes(), 0);
  EXPECT_TRUE(b.spot(0).child(0).active_self());
  EXPECT_TRUE(counts(*b.cleaner, 0));
}

TYPED_TEST(WashTool, AfterTheTenthSpotThePumpClosesAndReportsTheTowel) {
  WashBench<TypeParam> b;
  for (int k = 0; k < 10; ++k) {
    // The wait at the end of each round is just long enough for the next spot to appear, and this
    // stops the test at once if one does not.
    ASSERT_TRUE(b.spot(k).active_self()) << k;
    b.pump_on(b.spot(k));
    b.h.run_for(0.3);
  }
  EXPECT_TRUE(counts(*b.cleaner, 10));
  EXPECT_TRUE(b.drag().enabled());
  // The last round already waited 0.3 seconds, so this is 0.8 seconds after the tenth contact. The
  // pump is closing and can no longer be dragged, but nothing has been reported.
  b.h.run_for(0.5);
  EXPECT_FALSE(b.drag().enabled());
  EXPECT_TRUE(playing(*b.pump, "Close"));
  EXPECT_TRUE(b.h.reported({}));
  // Stops one frame before 1.8 seconds after the tenth contact. Step 1 must arrive on the next
  // frame, by which time the pump is hidden.
  b.h.run_for(1 - kDt);
  EXPECT_TRUE(b.h.reported({}));
  EXPECT_TRUE(b.pump->active_self());
  b.h.step();
  EXPECT_TRUE(b.h.reported({1}));
  EXPECT_TRUE(b.tick->active_self());
  EXPECT_FALSE(b.pump->active_self());
  EXPECT_EQ(b.splashes(), 10);
}

}  // namespace
