/*
 * Wipes a towel over ten drops and checks how a drop fades, how the dust fades with the count of
 * finished drops, and how the step ends. The bench never hands the spots to the towel, which meets
 * them through contacts alone. A wipe is one touch and one withdrawal, and ten wipes finish a
 * drop. The end is checked in two stages, with the report and the interstitial request in the
 * later one.
 */
#include "level2/Level2Towel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "game/SoundSetting.h"
#include "platform/physics/box_collider.h"
#include "tests/level2/level2_world.h"

using engine::GameObject;
using level2_testing::playing;

namespace {

// The towelling step: ten spots each holding a full drop, the dust overlay of
// pouch 0, the bottom bar and the towel.
struct TowelBench {
  explicit TowelBench(bool sound_off = false) {
    h.add_records();
    // Has to be stored before the build, because the towel takes up the sound setting when it is
    // first enabled.
    if (sound_off) h.world.preferences().set_int(sound_setting::kKey, sound_setting::kOff);
    h.world.build([&] {
      h.add_overlay();
      h.add_step_recorder();
      for (int k = 0; k < 10; ++k) {
        GameObject& spot = h.object("Water");
        spot.set_local_position({4.0f * k, 0, 0});
        GameObject& drop = h.object("Drop", &spot);
        drop.set_tag("WaterDrop");
        drop.add<ui::Image>();
        drop.add<physics::BoxCollider>();
        spots.push_back(&spot);
      }
      dust = &h.object("Dust0");
      dust->add<ui::Image>();
      bar = &h.object("BottomMenu");
      level2_testing::add_tweens(*bar, {"Close"});
      tick = &h.object("TowelTick");
      tick->set_active(false);
      towel_object = &h.object("Towel");
      towel_object->set_local_position({0, 20, 0});
      towel_object->add<physics::BoxCollider>();
      towel_object->add<MyDragScript>();
      level2_testing::add_tweens(*towel_object, {"Close"});
      level2_testing::add_audio(*towel_object, "towel.wav");
      towel = &towel_object->add<Level2Towel>();
      towel->BottomBar = bar->ref();
      towel->Dust = {dust->ref()};
      towel->Clip = {"wipe.wav", 0.5};
      towel->Tick = tick->ref();
    });
    h.step();
  }
  // Costs two steps, one to touch and one to leave. Without the return to y 20 the towel would
  // stay on the spot, and ten wipes would be one long contact.
  void wipe(const GameObject& spot) {
    towel_object->set_local_position(spot.world_position());
    h.step();
    towel_object->set_local_position({0, 20, 0});
    h.step();
  }

  level2_testing::Level2World h;
  std::vector<GameObject*> spots;
  GameObject *dust = nullptr, *bar = nullptr, *tick = nullptr, *towel_object = nullptr;
  Level2Towel* towel = nullptr;
};

TEST(Level2Towel, AFullDropGoesAtTheTenthContactAndTakesATenthOfTheDust) {
  TowelBench b;
  for (int n = 0; n < 9; ++n) b.wipe(*b.spots[0]);
  EXPECT_EQ(b.towel->i, 0);
  // Nine contacts at a tenth each leave an alpha of about 0.1; the bound of 0.11 allows for float
  // rounding.
  EXPECT_LT(b.spots[0]->child(0).get<ui::Image>()->color.a, 0.11f);
  b.wipe(*b.spots[0]);
  EXPECT_EQ(b.towel->i, 1);
  EXPECT_NEAR(b.dust->get<ui::Image>()->color.a, 0.9f, 1e-5f);
  // The ten spots share one name, so a search that finds the second shows that the first no longer
  // exists.
  EXPECT_EQ(b.h.world.find("Water"), b.spots[1]) << "the spot went with its drop";
}

TEST(Level2Towel, TenDropsEndTheStepReportTheBrushAndAskForAnInterstitial) {
  TowelBench b;
  for (GameObject* spot : b.spots)
    for (int n = 0; n < 10; ++n) b.wipe(*spot);
  EXPECT_EQ(b.towel->i, 10);
  // Ten drops at a tenth each use up the dust's alpha, and the object itself is then removed.
  EXPECT_EQ(b.h.world.find("Dust0"), nullptr);
  b.h.run_for(0.3);
  EXPECT_FALSE(b.towel_object->get<MyDragScript>()->enabled());
  EXPECT_TRUE(playing(*b.towel_object, "Close"));
  EXPECT_TRUE(playing(*b.bar, "Close"));
  EXPECT_TRUE(b.tick->active_self());
  // Still zero here, which pins the request to the later stage, together with the report and the
  // hiding of the towel.
  EXPECT_EQ(b.h.interstitials(), 0);
  b.h.run_for(1.0);
  EXPECT_FALSE(b.towel_object->active_self());
  EXPECT_EQ(b.h.steps->reports, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(b.h.interstitials(), 1);
}

TEST(Level2Towel, WithSoundOffItIsMutedWhenFirstEnabled) {
  TowelBench b(true);
  EXPECT_TRUE(b.towel_object->get<fx::AudioSource>()->mute);
}

}  // namespace
