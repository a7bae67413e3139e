/*
 * Drives the bar of towel buttons: choosing one marks its button at once and swaps the towel
 * picture 0.4 seconds later. A locked button goes through the ad provider first, and the choice
 * takes place only when the kept reward callback is called. Hiding the bar asks for an
 * interstitial. BarBench builds the bar hidden, so a test must call open() before it looks at a
 * selection.
 */
#include "level1/BottomBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rewardVideoCalling.h"
#include "tests/ads/recording_provider.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using level1_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;
constexpr int kLockedButton = 2;
constexpr int kLockId = 12;

// A provider that shows no ads but keeps the reward callbacks it is given.
using RewardKeeper = testing_support::RecordingProvider;

ui::Sprite towel_picture(int k) { return {"towel" + std::to_string(k) + ".svg", {300, 200}}; }

// The towel bar with three towel buttons, the last one locked, the towel's
// picture, the interstitial overlay and, if asked, an ad provider.
struct BarBench {
  explicit BarBench(bool with_provider) {
    h.add_records();
    h.world.build([&] {
      overlay = level1_testing::add_overlay(h.world);
      if (with_provider) provider = &h.object("Ads").add<RewardKeeper>();
      picture = &h.object("TowelPicture");
      picture->add<ui::Image>();
      level1_testing::add_tweens(*picture, {"Open", "Close"});
      bar_object = &h.object("BottomBar");
      // Hidden before BottomBar is added, so that its first enabling happens in open().
      bar_object->set_active(false);
      bar = &bar_object->add<BottomBar>();
      for (int k = 0; k < 3; ++k) {
        GameObject& button = level1_testing::add_step_button(h.world, "Towel" + std::to_string(k), *bar_object);
        bar->Buttons.push_back(button.ref());
        bar->Towels.push_back(towel_picture(k));
      }
      GameObject& locked = bar_object->child(kLockedButton);
      // Added after the button's own children, so that children 0 and 1 stay the ones selected()
      // reads.
      lock_icon = &h.object("Lock", &locked);
      auto& badge = locked.add<rewardVideoCalling>();
      badge.ID = kLockId;
      badge.rewardIcon = lock_icon->ref();
      bar->Towel = picture->get<ui::Image>()->self<ui::Image>();
    });
    h.step();
  }
  void open() {
    bar_object->set_active(true);
    h.step();
  }
  GameObject& button(int k) const { return bar_object->child(static_cast<std::size_t>(k)); }
  bool selected(int k) const {
    return button(k).child(0).active_self() && button(k).child(1).get<fx::Animator>()->enabled();
  }
  // Returns every selected button, so a list of one also proves that the others were reset.
  std::vector<int> selection() const {
    std::vector<int> out;
    for (int k = 0; k < 3; ++k)
      if (selected(k)) out.push_back(k);
    return out;
  }
  const ui::Sprite& shown() const { return picture->get<ui::Image>()->sprite; }

  level1_testing::Level1World h;
  level1_testing::Overlay overlay;
  RewardKeeper* provider = nullptr;
  GameObject *picture = nullptr, *bar_object = nullptr, *lock_icon = nullptr;
  BottomBar* bar = nullptr;
};

TEST(BottomBar, WhenFirstEnabledItChoosesTheFirstTowelAndSwapsThePictureAfterFourTenths) {
  BarBench b(false);
  b.open();
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{0}));
  EXPECT_EQ(b.selection(), (std::vector<int>{0}));
  EXPECT_TRUE(playing(*b.picture, "Close"));
  // Stops one step before 0.4 seconds have passed since open() returned, while the picture is
  // still empty.
  b.h.run_for(0.4 - kDt);
  EXPECT_TRUE(b.shown().empty());
  b.h.step();
  EXPECT_EQ(b.shown(), towel_picture(0));
  EXPECT_TRUE(playing(*b.picture, "Open"));
}

TEST(BottomBar, AFreeTowelIsChosenAtOnceAndTheOthersAreReset) {
  BarBench b(false);
  b.open();
  // Enlarged by hand, so that the reset has a scale to undo.
  b.button(1).child(1).set_local_scale({1.2f, 1.2f, 1});
  b.bar->ChangeTowel(1);
  EXPECT_EQ(b.selection(), (std::vector<int>{1}));
  b.bar->DefaultTowel();
  EXPECT_EQ(b.selection(), (std::vector<int>{0}));
  EXPECT_EQ(b.button(1).child(1).local_scale(), (engine::Vec3{1, 1, 0}));
  // Towels 0, 1 and 0 were chosen before any swap was due; once every delay has run out, the last
  // choice must be the one shown.
  b.h.run_for(0.5);
  EXPECT_EQ(b.shown(), towel_picture(0));
}

TEST(BottomBar, ALockedTowelWithoutAProviderOnlyRemembersItsButton) {
  BarBench b(false);
  b.open();
  // Lets the first swap finish, so a later change of picture could come only from the locked
  // button.
  b.h.run_for(0.5);
  b.bar->ChangeTowel(kLockedButton);
  b.h.run_for(0.5);
  EXPECT_EQ(b.bar->BtnID, kLockedButton);
  EXPECT_EQ(b.selection(), (std::vector<int>{0}));
  EXPECT_EQ(b.shown(), towel_picture(0));
  EXPECT_TRUE(b.lock_icon->active_self());
}

TEST(BottomBar, ALockedTowelChangesNothingUntilTheRewardAndStaysUnlockedAfter) {
  BarBench b(true);
  b.open();
  b.h.run_for(0.5);
  b.bar->ChangeTowel(kLockedButton);
  // An assertion that stops the test, because back() on an empty list is undefined.
  ASSERT_EQ(b.provider->rewards.size(), 1u);
  b.h.run_for(0.5);
  EXPECT_EQ(b.selection(), (std::vector<int>{0}));
  EXPECT_EQ(b.shown(), towel_picture(0));
  // Plays the part of a finished ad. The unlock and the selection follow within the call; only the
  // picture waits its 0.4 seconds.
  b.provider->rewards.back()();
  EXPECT_EQ(b.h.world.preferences().get_int("lock12"), 2);
  EXPECT_FALSE(b.lock_icon->active_self());
  EXPECT_EQ(b.selection(), (std::vector<int>{kLockedButton}));
  b.h.run_for(0.4);
  EXPECT_EQ(b.shown(), towel_picture(kLockedButton));
  b.bar->ChangeTowel(0);
  b.bar->ChangeTowel(kLockedButton);
  EXPECT_EQ(b.provider->rewards.size(), 1u) << "unlocked for good";
  EXPECT_EQ(b.selection(), (std::vector<int>{kLockedButton}));
}

TEST(BottomBar, EveryTimeTheBarIsHiddenItAsksForAnInterstitial) {
  BarBench b(false);
  b.open();
  for (int n = 1; n <= 2; ++n) {
    b.bar_object->set_active(false);
    // One request for each hiding; opening the bar again adds none.
    EXPECT_EQ(b.overlay.requests(), n);
    b.h.run_for(3.5);
    b.open();
  }
}

}  // namespace
