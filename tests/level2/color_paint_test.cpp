/*
 * Drives the paint page through ChangeBottle and checks what a press changes at once and what
 * follows later. PaintBench builds the page in a simulated world, and choose() makes one press and
 * then runs one frame, so later waits are counted from one frame after the press. The tests share
 * no state: each builds its own bench, then reads the outcome from the scene objects, the saved
 * preferences, the use count and the recorded cues.
 */
#include "level2/ColorPaint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rewardVideoCalling.h"
#include "platform/surfaces/paint_decal.h"
#include "tests/level2/level2_world.h"

using engine::Color;
using engine::GameObject;
using level2_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;
// Serves both as an index into Buttons and as a child index of the page, which works because the
// three buttons are the first children created there.
constexpr int kLocked = 2;
constexpr int kLockId = 21;

const std::vector<Color> kColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
ui::Sprite bottle(int k) { return {"bottle" + std::to_string(k) + ".svg", {120, 200}}; }

// The paint page: three colour buttons, the last one locked, the bottle in its
// holder, the paint decal and the paint particles.
struct PaintBench {
  explicit PaintBench(bool with_provider = true) {
    h.add_records();
    h.world.build([&] {
      if (with_provider) h.add_provider();
      holder = &h.object("BottleHolder");
      level2_testing::add_tweens(*holder, {"Open", "Close"});
      auto& picture = h.object("Bottle", holder).add<ui::Image>();
      // The holder starts hidden, so finding it active after a press shows that the press brought
      // it up.
      holder->set_active(false);
      paint = &h.object("Paint").add<surfaces::PaintDecal>();
      particles = &h.object("Particles").add<fx::ParticleSystem>();
      GameObject& page = h.object("PaintPage");
      tool = &page.add<ColorPaint>();
      for (int k = 0; k < 3; ++k) {
        GameObject& b = level2_testing::add_step_button(h.world, "Colour" + std::to_string(k), page);
        tool->Buttons.push_back(b.ref());
        tool->PaintBottle.push_back(bottle(k));
      }
      tool->PaintColor = kColors;
      lock_icon = &h.object("Lock", &page.child(kLocked));
      auto& badge = page.child(kLocked).add<rewardVideoCalling>();
      badge.ID = kLockId;
      badge.rewardIcon = lock_icon->ref();
      tool->Paint = paint->object_ref();
      tool->PaintBottleDefault = picture.self<ui::Image>();
      tool->Particles = particles->self<fx::ParticleSystem>();
    });
    h.step();
    // Whatever the start-up frame recorded is dropped, so cues() reports only what the test itself
    // causes.
    h.trace.clear();
  }
  GameObject& button(int k) const { return *tool->Buttons[static_cast<std::size_t>(k)]; }
  bool selected(int k) const { return button(k).child(0).active_self(); }
  const ui::Sprite& shown() const { return holder->child(0).get<ui::Image>()->sprite; }
  void choose(int k) {
    tool->ChangeBottle(k);
    h.step();
  }

  level2_testing::Level2World h;
  ColorPaint* tool = nullptr;
  GameObject *holder = nullptr, *lock_icon = nullptr;
  surfaces::PaintDecal* paint = nullptr;
  fx::ParticleSystem* particles = nullptr;
};

TEST(ColorPaint, TheParticlesTakeTheColourAtOnceTheBottleAndThePaintHalfASecondLater) {
  PaintBench b;
  b.choose(1);
  EXPECT_EQ(b.particles->start_color, kColors[1]);
  EXPECT_TRUE(b.holder->active_self());
  EXPECT_TRUE(playing(*b.holder, "Close"));
  EXPECT_TRUE(b.selected(1));
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{0}));
  EXPECT_TRUE(b.shown().empty());
  EXPECT_EQ(b.paint->color, (Color{1, 1, 1, 1}));
  // The press has already used one frame, so this stops one frame short of the change: kDt + 0.5 -
  // 2 * kDt = 0.5 - kDt. The single step after it lands on 0.5 s.
  b.h.run_for(0.5 - 2 * kDt);
  EXPECT_TRUE(b.shown().empty());
  b.h.step();
  EXPECT_EQ(b.shown(), bottle(1));
  EXPECT_EQ(b.paint->color, kColors[1]);
  EXPECT_TRUE(playing(*b.holder, "Open"));
}

TEST(ColorPaint, APressDuringAChangeIsIgnoredButBecomesTheButtonWhoseScaleTheNextPressResets) {
  PaintBench b;
  b.choose(0);
  // The odd scale makes the later reset visible. The ignored press on button 1 still stores 1 in
  // previous, and the next accepted press, on button 0, resets the button that previous names.
  b.button(1).set_local_scale({0.9f, 0.9f, 1});
  b.choose(1);
  EXPECT_EQ(b.tool->previous, 1);
  EXPECT_EQ(b.particles->start_color, kColors[0]);
  EXPECT_TRUE(b.selected(0));
  EXPECT_FALSE(b.selected(1));
  b.h.run_for(1.5);
  EXPECT_TRUE(b.tool->check);
  EXPECT_EQ(b.shown(), bottle(0));
  b.choose(0);
  EXPECT_EQ(b.button(1).local_scale(), (engine::Vec3{1, 1, 1}));
}

TEST(ColorPaint, TheMenuTakesTheNextChoiceOneAndAHalfSecondsAfterAnAcceptedOne) {
  PaintBench b;
  b.choose(0);
  b.h.run_for(1.5 - 2 * kDt);
  EXPECT_FALSE(b.tool->check);
  // With the frame inside choose(), the time since the press goes from 1.5 - kDt to 1.5 + kDt
  // here, so the two checks enclose the limit by one frame on each side.
  b.h.run_for(2 * kDt);
  EXPECT_TRUE(b.tool->check);
  b.choose(1);
  EXPECT_EQ(b.particles->start_color, kColors[1]);
}

TEST(ColorPaint, OnlyTheFirstAppliedChoiceCounts) {
  PaintBench b;
  b.choose(0);
  b.h.run_for(1.6);
  b.choose(1);
  b.h.run_for(1.6);
  b.choose(0);
  EXPECT_EQ(b.h.state().Count, 1);
}

TEST(ColorPaint, ALockedColourChangesNothingAndAsksForARewardedAd) {
  // The second round has no ad provider: the locked press must leave the picture, paint and
  // selection alone there too, but there is no reward list to look at.
  for (bool with_provider : {true, false}) {
    PaintBench b(with_provider);
    b.choose(0);
    b.h.run_for(1.6);
    b.choose(kLocked);
    b.h.run_for(1.6);
    EXPECT_EQ(b.tool->BtnID, kLocked);
    EXPECT_EQ(b.tool->previous, kLocked);
    EXPECT_TRUE(b.selected(0));
    EXPECT_FALSE(b.selected(kLocked));
    EXPECT_EQ(b.shown(), bottle(0));
    EXPECT_EQ(b.paint->color, kColors[0]);
    EXPECT_TRUE(b.lock_icon->active_self());
    if (with_provider) {
      EXPECT_EQ(b.h.provider->rewards.size(), 1u);
    }
  }
}

TEST(ColorPaint, ARewardUnlocksHidesTheBadgeAndAppliesEvenDuringAChange) {
  PaintBench b;
  b.choose(kLocked);
  b.choose(0);
  ASSERT_FALSE(b.tool->check);
  // Two delayed changes are now pending. Colour 0 was pressed one frame earlier, so its change
  // lands first and the reward's change one frame later; both fall within the 0.6 s below, which
  // leaves bottle 2 showing.
  b.h.provider->pay_last_reward();
  // The key is "lock" followed by the badge's ID, here 21.
  EXPECT_EQ(b.h.world.preferences().get_int("lock21"), 2);
  EXPECT_FALSE(b.lock_icon->active_self());
  EXPECT_EQ(b.particles->start_color, kColors[kLocked]);
  EXPECT_EQ(b.tool->previous, 0) << "the reward leaves the last press as it was";
  b.h.run_for(0.6);
  EXPECT_EQ(b.shown(), bottle(kLocked)) << "the later change sets the final picture";
  EXPECT_TRUE(b.selected(kLocked));
  EXPECT_EQ(b.h.state().Count, 1);
}

TEST(ColorPaint, ARewardAsTheFirstUseCountsOnce) {
  PaintBench b;
  b.choose(kLocked);
  b.h.provider->pay_last_reward();
  b.h.run_for(1.6);
  b.choose(0);
  b.h.run_for(1.6);
  b.choose(kLocked);
  EXPECT_EQ(b.h.state().Count, 1);
  EXPECT_EQ(b.h.provider->rewards.size(), 1u) << "unlocked for good";
}

}  // namespace
