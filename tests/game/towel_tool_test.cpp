// The towel of both levels' towelling step, run over each level's towel.
#include "game/TowelTool.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/MyDragScript.h"
#include "platform/physics/box_collider.h"
#include "tests/game/cleaning_levels.h"

using engine::GameObject;
using cleaning_testing::counts;
using cleaning_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// The towelling step: ten washed spots of pouch 0, each holding an opaque water
// drop, the dirt overlay, the towel and the hidden bar that closes with it.
template <class Level>
struct TowelBench {
  explicit TowelBench(bool sound_off = false) {
    h.add_records(sound_off);
    h.world.build([&] {
      h.add_level();
      for (int k = 0; k < 10; ++k) {
        GameObject& spot = h.object("Water");
        // The spots stand 4 units apart so that the towel touches one drop at a time; each drop
        // lies exactly on its spot.
        spot.set_local_position({4.0f * k, 0, 0});
        GameObject& drop = h.object("Drop", &spot);
        drop.set_tag("WaterDrop");
        drop.add<ui::Image>();
        drop.add<physics::BoxCollider>();
        // Spots are kept as handles because the towel destroys them during the tests, and a handle
        // then reads as empty.
        spots.push_back(spot.ref());
      }
      dust = &h.object("Dust0");
      dust->add<ui::Image>();
      bar = &h.object("BottomBar");
      bar->set_active(false);
      cleaning_testing::add_tweens(*bar, {"Close"});
      tick = &h.object("TowelTick");
      tick->set_active(false);
      towel_object = &h.object("Towel");
      // The towel waits 20 units above the row, clear of the drops, until a test moves it.
      towel_object->set_local_position({0, 20, 0});
      cleaning_testing::add_audio(*towel_object, "wipe.wav");
      towel_object->add<physics::BoxCollider>();
      towel_object->add<MyDragScript>();
      cleaning_testing::add_tweens(*towel_object, {"Close"});
      towel = &towel_object->add<typename Level::Towel>();
      towel->BottomBar = bar->ref();
      towel->Dust = {dust->ref()};
      towel->Clip = {"wipe.wav", 0.5};
      towel->Tick = tick->ref();
    });
    h.step();
    // Drops what the set-up frame recorded, so tests read just the events that follow.
    h.trace.clear();
  }
  GameObject& spot(int k) const { return *spots[static_cast<std::size_t>(k)]; }
  ui::Image& drop_image(int k) const {
    const GameObject& drop = spot(k).child(0);
    return *drop.get<ui::Image>();
  }
  // Usable only while the dirt exists; after the tenth drop it must be looked up by name instead.
  engine::Color dust_color() const { return dust->get<ui::Image>()->color; }
  float dust_alpha() const { return dust_color().a; }
  MyDragScript& drag() const { return *towel_object->get<MyDragScript>(); }
  bool muted() const { return towel_object->get<fx::AudioSource>()->mute; }
  // One contact with `target`: the towel on, then off again.
  void wipe(const GameObject& target) {
    towel_object->set_local_position(target.world_position());
    h.step();
    towel_object->set_local_position({0, 20, 0});
    h.step();
  }

  cleaning_testing::CleaningWorld<Level> h;
  std::vector<engine::ObjectRef> spots;
  GameObject *dust = nullptr, *bar = nullptr, *tick = nullptr, *towel_object = nullptr;
  typename Level::Towel* towel = nullptr;
};

template <class Level>
class TowelTool : public ::testing::Test {};
TYPED_TEST_SUITE(TowelTool, cleaning_testing::Levels, cleaning_testing::LevelName);

TYPED_TEST(TowelTool, WhenFirstEnabledItShowsTheBarOnlyWhereTheLevelHasItComeWithTheTowel) {
  TowelBench<TypeParam> b;
  // The bar was built hidden, so if it is showing, the towel switched it on.
  EXPECT_EQ(b.bar->active_self(), TypeParam::kTowelShowsItsBar);
}

TYPED_TEST(TowelTool, WithSoundOffItIsMutedWhenFirstEnabled) {
  for (bool off : {false, true}) {
    TowelBench<TypeParam> b(off);
    EXPECT_EQ(b.muted(), off);
  }
}

TYPED_TEST(TowelTool, AnOpaqueDropTakesTenContactsAndTakesATenthOfTheDirtWithIt) {
  TowelBench<TypeParam> b;
  const GameObject& drop = b.spot(0).child(0);
  std::vector<float> alphas;
  for (int n = 0; n < 9; ++n) {
    b.wipe(drop);
    alphas.push_back(b.drop_image(0).color.a);
  }
  EXPECT_NEAR(alphas.front(), 0.9f, 1e-6f);
  // Nine steps of 0.1 leave the alpha slightly under 0.1 through float rounding, hence a range
  // instead of an exact value. The dirt and the count have not changed yet; both move when the
  // drop is finished.
  EXPECT_LT(alphas.back(), 0.1f);
  EXPECT_GT(alphas.back(), 0.09f);
  EXPECT_EQ(b.dust_alpha(), 1);
  EXPECT_TRUE(counts(*b.towel, 0));
  b.wipe(drop);
  EXPECT_FALSE(b.spots[0]) << "the spot goes with its drop";
  // The spots share one name, so with the first one destroyed the search finds the second.
  EXPECT_EQ(b.h.world.find("Water"), b.spots[1].get());
  EXPECT_EQ(b.dust_color(), (engine::Color{255, 255, 255, 0.9f}));
  EXPECT_TRUE(counts(*b.towel, 1));
}

TYPED_TEST(TowelTool, OnlyObjectsTaggedAsWaterDropsAreWiped) {
  TowelBench<TypeParam> b;
  // It has the name, the image and the collider of a drop but not the tag, and it lies 10 units
  // below the row so that no real drop is touched with it.
  GameObject& named = b.h.object("Drop");
  named.set_local_position({0, -10, 0});
  named.add<ui::Image>();
  named.add<physics::BoxCollider>();
  b.wipe(named);
  EXPECT_EQ(named.get<ui::Image>()->color.a, 1);
  EXPECT_TRUE(b.h.audio_actions(*b.towel_object).empty());
}

// A contact names its other side by handle, which reads as empty once that side
// is gone; the towel skips such a contact instead of faulting.
TYPED_TEST(TowelTool, AContactWhoseOtherSideIsGoneIsSkipped) {
  TowelBench<TypeParam> b;
  GameObject& drop = b.h.object("Drop");
  drop.set_tag("WaterDrop");
  drop.add<ui::Image>();
  const engine::Contact contact{drop.ref(), {}};
  b.h.world.destroy(drop);
  b.h.step();
  // The handle must already read as empty here, or the direct call below would not exercise the
  // skipped case.
  ASSERT_FALSE(contact.other);
  EXPECT_NO_THROW(b.towel->on_contact_begin(contact));
  EXPECT_TRUE(b.h.audio_actions(*b.towel_object).empty());
  EXPECT_EQ(b.dust_alpha(), 1);
  EXPECT_TRUE(counts(*b.towel, 0));
}

TYPED_TEST(TowelTool, TheWipingSoundStartsOnlyWhenItIsNotAlreadyPlaying) {
  TowelBench<TypeParam> b;
  b.wipe(b.spot(0).child(0));
  b.wipe(b.spot(0).child(0));
  // Two wipes take four frames, less than the clip's half second, so the second contact finds the
  // sound still running.
  EXPECT_EQ(b.h.audio_actions(*b.towel_object).size(), 1u) << "half a second of sound is still playing";
  b.h.run_for(0.5);
  b.wipe(b.spot(0).child(0));
  EXPECT_EQ(b.h.audio_actions(*b.towel_object).size(), 2u);
}

TYPED_TEST(TowelTool, AfterTheTenthDropTheDirtGoesAndTheTowelReportsTheBrush) {
  TowelBench<TypeParam> b;
  for (int k = 0; k < 9; ++k)
    for (int n = 0; n < 10; ++n) b.wipe(b.spot(k).child(0));
  // Nine finished drops and nine contacts on the last one leave a single contact to go.
  for (int n = 0; n < 9; ++n) b.wipe(b.spot(9).child(0));
  EXPECT_TRUE(counts(*b.towel, 9));
  EXPECT_NE(b.h.world.find("Dust0"), nullptr);
  // The last contact is made by hand and not with wipe(), whose second frame would shift the times
  // measured below.
  b.towel_object->set_local_position(b.spot(9).world_position());
  b.h.step();
  EXPECT_TRUE(counts(*b.towel, 10));
  EXPECT_EQ(b.h.world.find("Dust0"), nullptr);
  // The closing starts 0.3 seconds after the last contact: one frame earlier the towel can still
  // be dragged, and on the next frame dragging stops, the towel and the bar close and the tick
  // shows.
  b.h.run_for(0.3 - kDt);
  EXPECT_TRUE(b.drag().enabled());
  b.h.step();
  EXPECT_FALSE(b.drag().enabled());
  EXPECT_TRUE(playing(*b.towel_object, "Close"));
  EXPECT_TRUE(playing(*b.bar, "Close"));
  EXPECT_TRUE(b.tick->active_self());
  EXPECT_EQ(b.h.interstitials(), 0);
  // The report follows one second after the closing starts. Step 2 must not be reported a frame
  // early, and the towel is hidden by the time it arrives.
  b.h.run_for(1 - kDt);
  EXPECT_TRUE(b.h.reported({}));
  b.h.step();
  EXPECT_TRUE(b.h.reported({2}));
  EXPECT_FALSE(b.towel_object->active_self());
  // The request for an interstitial depends on the level; up to the start of the closing there was
  // none in either.
  EXPECT_EQ(b.h.interstitials(), TypeParam::kTowelAsksForAnInterstitial ? 1 : 0);
}

}  // namespace
