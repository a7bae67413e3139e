/*
 * Checks how an item's lock badge follows the number stored under its lock key, and what a grant
 * does to it. The badge reads the preference as it is enabled and shows or hides its icon, while
 * lock_scheme tells whether a button is free and unlocks it by storing 2. A value written straight
 * to the preferences does not reach the icon until the next enabling, so tests store it before the
 * button is built or switch the button off and on. The second fixture adds the game's records, for
 * the cue, and a sign shown briefly after a grant.
 */
#include <gtest/gtest.h>

#include "game/LockScheme.h"
#include "game/rewardVideoCalling.h"
#include "tests/game/game_world.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct LockBadgeTest : ::testing::Test {
  // Built as a scene builds it: wired first, enabled when the build ends.
  engine::GameObject& lockable(const std::string& name, int id) {
    engine::GameObject* button = nullptr;
    h.world.build([&] {
      button = &h.object(name);
      auto& icon = h.object("Lock", button);
      auto& badge = button->add<rewardVideoCalling>();
      badge.rewardIcon = icon.ref();
      badge.ID = id;
    });
    return *button;
  }
  // The lock icon is the button's first child in both fixtures, so child 0 is the badge; a child
  // added ahead of it would break this.
  static bool badge_shown(const engine::GameObject& button) { return button.child(0).active_self(); }
  Harness h;
};

TEST_F(LockBadgeTest, TheKeyIsLockFollowedByTheIdInDecimal) {
  EXPECT_EQ(lock_scheme::key(12), "lock12");
  EXPECT_EQ(lock_scheme::key(0), "lock0");
}

struct StoredCase {
  int stored;
  bool badge_shown;
};

class StoredLockValue : public LockBadgeTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLockValue, OnlyTwoUnlocks) {
  // Stored before lockable(), because the badge is enabled as that build ends.
  h.world.preferences().set_int("lock7", GetParam().stored);
  auto& button = lockable("Towel", 7);
  EXPECT_EQ(badge_shown(button), GetParam().badge_shown);
  EXPECT_EQ(lock_scheme::is_free(button), !GetParam().badge_shown);
}

// Values on both sides of 2, and its negative, show that the test is for equality and not for a
// threshold or a flag.
INSTANTIATE_TEST_SUITE_P(Values, StoredLockValue,
                         ::testing::Values(StoredCase{0, true}, StoredCase{1, true}, StoredCase{2, false},
                                           StoredCase{3, true}, StoredCase{-2, true}));

TEST_F(LockBadgeTest, AButtonWithoutABadgeIsAlwaysFree) { EXPECT_TRUE(lock_scheme::is_free(h.object("Plain"))); }

TEST_F(LockBadgeTest, GrantingStoresTheUnlockAndHidesTheBadgeAtOnce) {
  auto& button = lockable("Glitter", 31);
  lock_scheme::grant(button);
  EXPECT_EQ(h.world.preferences().get_int("lock31"), 2);
  EXPECT_FALSE(badge_shown(button));
}

TEST_F(LockBadgeTest, TwoBadgesWithOneIdUnlockTogether) {
  auto& first = lockable("Pattern", 40);
  auto& second = lockable("PatternCopy", 40);
  lock_scheme::grant(first);
  // The second button is free at once, since both share the key lock40; its icon is looked at only
  // after it has been enabled again.
  EXPECT_TRUE(lock_scheme::is_free(second));
  second.set_active(false);
  second.set_active(true);
  EXPECT_FALSE(badge_shown(second));
}

TEST_F(LockBadgeTest, ABadgeIsCheckedEachTimeItIsEnabled) {
  auto& button = lockable("Colour", 5);
  button.set_active(false);
  h.world.preferences().set_int("lock5", 2);
  // The new value is stored while the button is off, and the icon keeps its old state until the
  // button comes back on.
  EXPECT_TRUE(badge_shown(button));
  button.set_active(true);
  EXPECT_FALSE(badge_shown(button));
}

}  // namespace

namespace {

// The "Unlocked!" moment a reward gives the item: its sign stands for a second
// and the unlock cue sounds; a moment cut short by hiding the item stays over.
struct UnlockedMomentTest : ::testing::Test {
  UnlockedMomentTest() {
    // The unlock cue needs the sound manager, which comes with the records.
    h.add_records();
    h.world.build([&] {
      bar = &h.object("Bar");
      button = &h.object("Towel3", bar);
      auto& icon = h.object("Lock", button);
      sign = &h.object("Unlocked", button);
      sign->set_active(false);
      auto& badge = button->add<rewardVideoCalling>();
      badge.rewardIcon = icon.ref();
      badge.unlockedSign = sign->ref();
      badge.ID = 13;
    });
    h.step();
  }
  testing_support::GameWorld h;
  engine::GameObject* bar = nullptr;
  engine::GameObject* button = nullptr;
  engine::GameObject* sign = nullptr;
};

TEST_F(UnlockedMomentTest, TheRewardShowsTheSignForASecondWithTheUnlockCue) {
  lock_scheme::grant(*button);
  EXPECT_TRUE(sign->active_self());
  EXPECT_EQ(h.cues(), (std::vector<std::int64_t>{5}));
  h.run_for(0.9);
  EXPECT_TRUE(sign->active_self()) << "about a second";
  // This brings the time since the grant to 1.05 seconds, just past the sign's one second.
  h.run_for(0.15);
  EXPECT_FALSE(sign->active_self());
}

TEST_F(UnlockedMomentTest, AMomentCutShortByHidingTheItemIsNotShownAgain) {
  lock_scheme::grant(*button);
  h.run_for(0.3);
  // Hiding the parent leaves the sign's own active flag alone. As active_self() reads that flag,
  // the later check passes only if the sign itself was switched off.
  bar->set_active(false);
  h.run_for(2);
  bar->set_active(true);
  EXPECT_FALSE(sign->active_self());
  EXPECT_FALSE(button->child(0).active_self()) << "the badge stays hidden: the item is unlocked";
}

}  // namespace
