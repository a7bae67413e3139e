/*
 * Changes towels by calling the page directly and checks the timing of the swap, the guard against
 * a second choice during it, and when an interstitial is requested. The three buttons cover the
 * cases: free, lockable but already unlocked, and still locked. A choice marks its button and
 * plays "Close" at once, swaps the sprite later and then plays "Open". The locked towel takes the
 * same path, but starts it when the provider pays the reward.
 */
#include "level2/TowelMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/LockScheme.h"
#include "game/rewardVideoCalling.h"
#include "tests/level2/level2_world.h"

using engine::GameObject;
using level2_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

ui::Sprite towel(int k) { return {"towel" + std::to_string(k) + ".svg", {300, 200}}; }

// The towel page: button 0 free, buttons 1 and 2 lockable (1 already unlocked),
// and the towel's picture.
struct TowelPageBench {
  TowelPageBench() {
    h.add_records();
    // Stored before the page is built, so button 1 is already unlocked when its badge is created.
    h.world.preferences().set_int(lock_scheme::key(61), lock_scheme::kUnlocked);
    h.world.build([&] {
      h.add_overlay();
      h.add_provider();
      picture = &h.object("TowelPicture");
      auto& image = picture->add<ui::Image>();
      level2_testing::add_tweens(*picture, {"Open", "Close"});
      GameObject& page = h.object("TowelPage");
      menu = &page.add<TowelMenu>();
      for (int k = 0; k < 3; ++k) {
        GameObject& b = level2_testing::add_step_button(h.world, "Towel" + std::to_string(k), page);
        menu->Buttons.push_back(b.ref());
        menu->Towel.push_back(towel(k));
        // Button 0 gets no badge, which is what makes it free. The others get IDs 61 and 62, and
        // 61 is the key unlocked above.
        if (k == 0) continue;
        auto& badge = b.add<rewardVideoCalling>();
        badge.ID = 60 + k;
        badge.rewardIcon = h.object("Lock", &b).ref();
      }
      menu->TowelDefault = image.self<ui::Image>();
    });
    h.step();
    h.trace.clear();
  }
  const ui::Sprite& shown() const { return picture->get<ui::Image>()->sprite; }
  bool selected(int k) const { return menu->Buttons[static_cast<std::size_t>(k)]->child(0).active_self(); }

  level2_testing::Level2World h;
  GameObject* picture = nullptr;
  TowelMenu* menu = nullptr;
};

TEST(TowelMenu, AChoiceSwapsThePictureHalfASecondLaterAndTakesTheNextAfterSevenTenths) {
  TowelPageBench b;
  b.menu->ChangeTowel(0);
  EXPECT_TRUE(b.selected(0));
  EXPECT_TRUE(playing(*b.picture, "Close"));
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{0}));
  b.menu->ChangeTowel(1);
  EXPECT_TRUE(b.selected(0)) << "ignored while the change runs";
  // Stops one step before the half second, when the picture still has no sprite; the single step
  // after it makes the swap.
  b.h.run_for(0.5 - kDt);
  EXPECT_TRUE(b.shown().empty());
  b.h.step();
  EXPECT_EQ(b.shown(), towel(0));
  EXPECT_TRUE(playing(*b.picture, "Open"));
  // Brings the total to 0.7 seconds after the choice, when check is true again and another choice
  // is accepted.
  b.h.run_for(0.2);
  EXPECT_TRUE(b.menu->check);
  EXPECT_EQ(b.h.state().Count, 0) << "towels are no decorating use";
}

TEST(TowelMenu, OnlyTheFirstUnlockedLockableTowelAsksForAnInterstitial) {
  TowelPageBench b;
  b.menu->ChangeTowel(0);
  // Longer than the 0.7 seconds a change takes, so the next choice is not ignored.
  b.h.run_for(0.8);
  EXPECT_EQ(b.h.interstitials(), 0) << "a free towel never asks";
  b.menu->ChangeTowel(1);
  EXPECT_EQ(b.h.interstitials(), 1);
  EXPECT_TRUE(b.menu->oneTime);
  b.h.run_for(3.5);
  // The same unlocked towel again: oneTime is already set, so the number of requests stays at one.
  b.menu->ChangeTowel(1);
  b.h.run_for(0.8);
  EXPECT_EQ(b.h.interstitials(), 1);
}

TEST(TowelMenu, ALockedTowelWaitsForItsRewardWhichAppliesWithoutAnInterstitial) {
  TowelPageBench b;
  b.menu->ChangeTowel(2);
  EXPECT_EQ(b.menu->BtnID, 2);
  EXPECT_FALSE(b.selected(2));
  // One request reached the provider, and the button stays unmarked until it is paid.
  ASSERT_EQ(b.h.provider->rewards.size(), 1u);
  b.h.provider->pay_last_reward();
  EXPECT_TRUE(b.selected(2));
  EXPECT_EQ(b.h.world.preferences().get_int("lock62"), 2);
  b.h.run_for(0.6);
  EXPECT_EQ(b.shown(), towel(2));
  EXPECT_EQ(b.h.interstitials(), 0);
  // A towel won by reward leaves oneTime unset, so it does not use up the single interstitial
  // request.
  EXPECT_FALSE(b.menu->oneTime);
}

}  // namespace
