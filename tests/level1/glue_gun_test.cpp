/*
 * Holds the glue gun over its targets frame by frame and checks how the glue fills, what the gun
 * shows and sounds like, and when it reports the next step. The glue is the alpha of the target's
 * image, going from 0 to full; a full target then has its collider switched off in a later frame.
 * The gun's Iteration chooses the pass: 0 glues four drops in turn, 1 the keychain spot and 2 the
 * sticker spot. GlueBench holds the scene and the helpers, as a fixture for most tests and as a
 * local object where a loop needs a fresh scene.
 */
#include "level1/GlueGun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "platform/physics/box_collider.h"
#include "tests/level1/glue_gun_scene.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using level1_testing::GlueGunScene;
using level1_testing::kLampOff;
using level1_testing::kLampOn;
using level1_testing::playing;

namespace {

struct GlueBench {
  GlueBench() {
    h.add_records();
    h.world.build([&] {
      m = level1_testing::add_step_menu(h.world);
      s = level1_testing::add_glue_gun(h.world);
    });
    h.step();
    h.trace.clear();
  }

  // Holds the gun over `target` until its glue is full; the frames that added glue.
  int hold_until_full(GameObject& target) {
    s.move_gun_to(&target);
    // Counts only the frames in which the alpha rose, so the frame that merely makes contact is
    // left out. The limit of 400 ends the loop if the glue never fills.
    int gluing = 0;
    for (int n = 0; n < 400 && s.glue(target) < 1; ++n) {
      const float before = s.glue(target);
      h.step();
      gluing += s.glue(target) > before;
    }
    return gluing;
  }
  // A frame in which the full drop or spot is closed off (its collider goes off).
  void finish(GameObject& target) {
    while (target.get<physics::BoxCollider>()->enabled()) h.step();
  }
  // Each time the gun comes to rest its trigger turns by a further 2.62 degrees, so this reads
  // 2.62 after creation and 5.24 after the first leaving.
  float trigger_turn() const { return s.trigger->local_euler().z; }
  // Counts from the end of the bench's set-up, where the trace was cleared.
  int plays() const {
    int n = 0;
    for (const std::string& a : h.audio_actions(*s.gun_object)) n += a == "play";
    return n;
  }

  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  GlueGunScene s;
};

struct GlueGunTest : ::testing::Test, GlueBench {};

TEST_F(GlueGunTest, AtCreationTheGunRestsAndTheFirstDropsHandPoints) {
  EXPECT_EQ(engine::instance_of<GlueGun>(h.world).get(), s.gun);
  EXPECT_TRUE(s.hand(0).active_self());
  EXPECT_EQ(s.lamp->get<ui::Image>()->color, kLampOff);
  EXPECT_FALSE(s.stream->active_self());
  EXPECT_FLOAT_EQ(trigger_turn(), 2.62f);
}

TEST_F(GlueGunTest, ATransparentDropFillsIn201FramesAndIsDoneOnThe202nd) {
  EXPECT_EQ(hold_until_full(s.drop(0)), 201);
  EXPECT_TRUE(s.drop(0).get<physics::BoxCollider>()->enabled());
  // Being full and being done are separate frames: the alpha is at 1 here, but the index moves on
  // only in the next frame.
  EXPECT_EQ(s.gun->i, 0);
  h.step();
  EXPECT_FALSE(s.drop(0).get<physics::BoxCollider>()->enabled());
  EXPECT_EQ(s.gun->i, 1);
  EXPECT_FALSE(s.hand(0).active_self());
}

TEST_F(GlueGunTest, LiftingTheGunKeepsTheGlueAndComingBackGoesOnFromThere) {
  s.move_gun_to(&s.drop(0));
  // The first of these frames only makes contact and the other 100 add about 0.005 each, giving
  // 0.5. The 101 additions left make up the 201 of a whole fill.
  h.step(101);
  const float reached = s.glue(s.drop(0));
  EXPECT_NEAR(reached, 0.5f, 0.001f);
  s.move_gun_to(nullptr);
  h.step(30);
  EXPECT_EQ(s.glue(s.drop(0)), reached);
  EXPECT_EQ(hold_until_full(s.drop(0)), 101);
}

TEST_F(GlueGunTest, TheSoundAndTriggerStartOncePerContactAndLeavingPutsTheGunToRest) {
  s.move_gun_to(&s.drop(0));
  h.step(30);
  EXPECT_EQ(plays(), 1);
  EXPECT_FALSE(s.hand(0).active_self());
  EXPECT_EQ(s.lamp->get<ui::Image>()->color, kLampOn);
  EXPECT_TRUE(s.stream->active_self());
  EXPECT_TRUE(playing(*s.trigger, "GlueGunButton"));

  s.move_gun_to(nullptr);
  h.step();
  EXPECT_EQ(h.last_audio_action(*s.gun_object), "stop");
  EXPECT_TRUE(s.hand(0).active_self());
  EXPECT_EQ(s.lamp->get<ui::Image>()->color, kLampOff);
  EXPECT_FALSE(s.stream->active_self());
  EXPECT_FALSE(playing(*s.trigger, "GlueGunButton"));
  EXPECT_FLOAT_EQ(trigger_turn(), 2 * 2.62f);

  s.move_gun_to(&s.drop(0));
  h.step(3);
  EXPECT_EQ(plays(), 2);
}

TEST_F(GlueGunTest, TheFourDropsAreGluedInTurnAndTheLastReportsTheCutAfterItsRoutine) {
  for (int k = 0; k < 4; ++k) {
    // Leaves about ten frames of gluing instead of 201, as the filling itself is tested elsewhere.
    s.drop(k).get<ui::Image>()->color.a = 0.95f;
    if (k > 0) {
      EXPECT_FALSE(s.drop(k).active_self()) << k;
      // The next drop appears on the 18th frame after the one before it was done, which is 0.3 s.
      h.step(17);
      EXPECT_FALSE(s.drop(k).active_self()) << "0.3 s after drop " << k - 1;
      h.step();
      ASSERT_TRUE(s.drop(k).active_self()) << k;
    }
    hold_until_full(s.drop(k));
    finish(s.drop(k));
  }
  EXPECT_EQ(s.gun->i, 4);
  s.move_gun_to(nullptr);
  h.step();
  EXPECT_FALSE(s.hand(3).active_self()) << "leaving the last drop points at no drop";
  // One frame has already passed since the last drop was done, so this stops a frame before 0.8 s.
  // The gun closes on the next step and reports a second after that, 1.8 s in all.
  h.run_for(0.8 - 2 * testing_support::Harness::kDt);
  EXPECT_TRUE(s.gun_object->get<MyDragScript>()->enabled());
  h.step();
  EXPECT_FALSE(s.gun_object->get<MyDragScript>()->enabled());
  EXPECT_TRUE(playing(*s.gun_object, "Close"));
  h.run_for(1.0 - testing_support::Harness::kDt);
  EXPECT_EQ(m.clickable(), 0) << "not reported yet";
  EXPECT_TRUE(s.gun_object->active_self());
  h.step();
  EXPECT_EQ(m.clickable(), 4);
  EXPECT_EQ(s.gun->Iteration, 1);
  EXPECT_FALSE(s.gun_object->active_self());
}

TEST_F(GlueGunTest, AFullDropIsNoLongerGlued) {
  hold_until_full(s.drop(0));
  finish(s.drop(0));
  s.move_gun_to(nullptr);
  h.step(2);
  s.move_gun_to(&s.drop(0));
  h.step(10);
  // The drop's collider is off, so coming back makes no contact: no second sound, and the index
  // stays.
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(s.gun->i, 1);
}

// Member pointers name the spot and hand because each pass builds its own scene, whose objects
// don't exist yet when the table is written.
struct SpotPass {
  int iteration;
  GameObject* GlueGunScene::*spot;
  GameObject* GlueGunScene::*hand;
  int reports;
  bool tick;
};

TEST(GlueGun, TheSpotPassesReportTheirStepAndHideTheGun) {
  for (const SpotPass& pass : {SpotPass{1, &GlueGunScene::key_spot, &GlueGunScene::key_hand, 5, false},
                               SpotPass{2, &GlueGunScene::sticker_spot, &GlueGunScene::sticker_hand, 6, true}}) {
    GlueBench t;
    t.s.gun->Iteration = pass.iteration;
    GameObject& spot = *(t.s.*pass.spot);
    EXPECT_EQ(t.hold_until_full(spot), 201);
    EXPECT_FALSE((t.s.*pass.hand)->active_self());
    t.finish(spot);
    EXPECT_FALSE((t.s.*pass.hand)->active_self());
    // The same 1.8 s as after the last drop, counted from the frame in which the spot was closed
    // off.
    t.h.run_for(1.8 - testing_support::Harness::kDt);
    EXPECT_EQ(t.m.clickable(), 0) << "not reported yet: " << pass.reports;
    EXPECT_EQ(t.s.tick->active_self(), pass.tick);
    t.h.step();
    EXPECT_EQ(t.m.clickable(), pass.reports);
    EXPECT_FALSE(t.s.gun_object->active_self());
    EXPECT_EQ(t.h.logged("Iteration 2"), pass.tick);
  }
}

TEST_F(GlueGunTest, LeavingASpotPutsTheGunToRestWithTheSpotsHand) {
  s.gun->Iteration = 1;
  s.move_gun_to(s.key_spot);
  // Far fewer frames than the 201 of a full spot, so the gun leaves it unfinished and the hand has
  // reason to point again.
  h.step(20);
  EXPECT_FALSE(s.key_hand->active_self());
  s.move_gun_to(nullptr);
  h.step();
  EXPECT_TRUE(s.key_hand->active_self());
  EXPECT_EQ(s.lamp->get<ui::Image>()->color, kLampOff);
  EXPECT_EQ(h.last_audio_action(*s.gun_object), "stop");
}

TEST(GlueGunSound, TheGunIsMutedWhenFirstEnabledWithTheSoundOff) {
  for (int volume : {0, 1}) {
    // Builds its own world because the preference must be set before the gun exists: the gun is
    // active from the start, so it is first enabled during the build.
    level1_testing::Level1World h;
    h.add_records();
    h.world.preferences().set_int("Volume", volume);
    GlueGunScene s;
    h.world.build([&] {
      level1_testing::add_step_menu(h.world);
      s = level1_testing::add_glue_gun(h.world);
    });
    h.step();
    EXPECT_EQ(s.gun_object->get<fx::AudioSource>()->mute, volume == 1);
  }
}

}  // namespace
