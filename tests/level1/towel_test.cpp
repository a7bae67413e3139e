/*
 * Moves a Towel on and off water drops by hand and checks the fading, the sound and the end of the
 * step. Each contact takes a tenth off a drop's opacity; a drop wiped out takes its spot with it
 * and lightens the dirt. After the tenth drop the dirt goes, then the towel closes down and
 * finally reports step 2 to the menu. The tests set positions directly and step the world, so that
 * contacts come from the colliders.
 */
#include "level1/Towel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "platform/physics/box_collider.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using level1_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// Step 1: ten washed spots of pouch 0, each holding an opaque water drop, the dirt
// overlay, the towel and the towel bar.
struct TowelBench {
  TowelBench() {
    h.add_records();
    h.world.build([&] {
      m = level1_testing::add_step_menu(h.world);
      for (int k = 0; k < 10; ++k) {
        GameObject& spot = h.object("Water");
        // The spots lie in a row at x = 0, 4, up to 36, so the towel can be put on one drop at a
        // time.
        spot.set_local_position({4.0f * k, 0, 0});
        GameObject& drop = h.object("Drop", &spot);
        // The tag, not the name, is what makes an object wipeable.
        drop.set_tag("WaterDrop");
        drop.add<ui::Image>();
        drop.add<physics::BoxCollider>();
        // Kept as a reference, not a pointer, because the spot is destroyed during the tests and
        // the reference then tests false.
        spots.push_back(spot.ref());
      }
      dust = &h.object("Dust0");
      dust->add<ui::Image>();
      bar = &h.object("BottomBar");
      bar->set_active(false);
      level1_testing::add_tweens(*bar, {"Close"});
      tick = &h.object("TowelTick");
      tick->set_active(false);
      towel_object = &h.object("Towel");
      // The parking place, well above the row of drops; wipe() returns the towel here.
      towel_object->set_local_position({0, 20, 0});
      level1_testing::add_audio(*towel_object, "wipe.wav");
      towel_object->add<physics::BoxCollider>();
      towel_object->add<MyDragScript>();
      level1_testing::add_tweens(*towel_object, {"Close"});
      towel = &towel_object->add<Towel>();
      towel->BottomBar = bar->ref();
      towel->Dust = {dust->ref()};
      towel->Clip = {"wipe.wav", 0.5};
      towel->Tick = tick->ref();
    });
    h.step();
    // Drops what was traced during setup, so audio_actions() counts only what the wiping starts.
    h.trace.clear();
  }
  ui::Image& drop_image(int k) const { return *spots[static_cast<std::size_t>(k)]->child(0).get<ui::Image>(); }
  // One contact with `target`: the towel on, then off again.
  void wipe(const GameObject& target) {
    // The position is read before the step, since the contact may destroy the target. Moving away
    // and stepping again ends the contact, so the next call counts as a new one.
    towel_object->set_local_position(target.world_position());
    h.step();
    towel_object->set_local_position({0, 20, 0});
    h.step();
  }

  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  std::vector<engine::ObjectRef> spots;
  GameObject *dust = nullptr, *bar = nullptr, *tick = nullptr, *towel_object = nullptr;
  Towel* towel = nullptr;
};

TEST(Towel, WhenFirstEnabledItShowsTheTowelBar) {
  TowelBench b;
  EXPECT_TRUE(b.bar->active_self());
}

TEST(Towel, AnOpaqueDropTakesTenContactsAndTakesATenthOfTheDirtWithIt) {
  TowelBench b;
  const GameObject& spot = *b.spots[0];
  std::vector<float> alphas;
  for (int n = 0; n < 9; ++n) {
    b.wipe(spot.child(0));
    alphas.push_back(b.drop_image(0).color.a);
  }
  EXPECT_NEAR(alphas.front(), 0.9f, 1e-6f);
  // Nine tenths taken from 1 leave just under 0.1 after float rounding, so the drop is still there
  // and the dirt untouched until the tenth contact.
  EXPECT_LT(alphas.back(), 0.1f);
  EXPECT_GT(alphas.back(), 0.09f);
  EXPECT_EQ(b.dust->get<ui::Image>()->color.a, 1);
  b.wipe(spot.child(0));
  EXPECT_FALSE(b.spots[0]) << "the spot goes with its drop";
  EXPECT_EQ(b.dust->get<ui::Image>()->color, (engine::Color{255, 255, 255, 0.9f}));
}

TEST(Towel, OnlyObjectsTaggedAsWaterDropsAreWiped) {
  TowelBench b;
  // Has the name, image and collider of a real drop and lacks only the tag. It lies below the row,
  // so the towel meets nothing else there.
  GameObject& named = b.h.object("Drop");
  named.set_local_position({0, -10, 0});
  named.add<ui::Image>();
  named.add<physics::BoxCollider>();
  b.wipe(named);
  EXPECT_EQ(named.get<ui::Image>()->color.a, 1);
  EXPECT_TRUE(b.h.audio_actions(*b.towel_object).empty());
}

TEST(Towel, TheWipingSoundStartsOnlyWhenItIsNotAlreadyPlaying) {
  TowelBench b;
  b.wipe(b.spots[0]->child(0));
  b.wipe(b.spots[0]->child(0));
  EXPECT_EQ(b.h.audio_actions(*b.towel_object).size(), 1u) << "half a second of sound is still playing";
  b.h.run_for(0.5);
  b.wipe(b.spots[0]->child(0));
  EXPECT_EQ(b.h.audio_actions(*b.towel_object).size(), 2u);
}

TEST(Towel, AfterTheTenthDropTheDirtGoesAndTheTowelReportsTheBrush) {
  TowelBench b;
  // At 0.05 a drop has less than one contact's worth left, so a single wipe finishes it.
  for (int k = 0; k < 10; ++k) b.drop_image(k).color.a = 0.05f;
  for (int k = 0; k < 9; ++k) b.wipe(b.spots[static_cast<std::size_t>(k)]->child(0));
  EXPECT_NE(b.h.world.find("Dust0"), nullptr);
  // The towel is placed directly instead of through wipe(), whose second step would shift the
  // frame count used below.
  b.towel_object->set_local_position(b.spots[9]->world_position());
  b.h.step();
  EXPECT_EQ(b.h.world.find("Dust0"), nullptr);
  // Two delays follow the last contact: 0.3 s until dragging stops and the closing starts, then 1
  // s until the report. Each is checked one frame before and on the frame itself.
  b.h.run_for(0.3 - kDt);
  EXPECT_TRUE(b.towel_object->get<MyDragScript>()->enabled());
  b.h.step();
  EXPECT_FALSE(b.towel_object->get<MyDragScript>()->enabled());
  EXPECT_TRUE(playing(*b.towel_object, "Close"));
  EXPECT_TRUE(playing(*b.bar, "Close"));
  EXPECT_TRUE(b.tick->active_self());
  b.h.run_for(1 - kDt);
  EXPECT_EQ(b.m.clickable(), 0);
  b.h.step();
  EXPECT_EQ(b.m.clickable(), 2);
  EXPECT_FALSE(b.towel_object->active_self());
}

}  // namespace
