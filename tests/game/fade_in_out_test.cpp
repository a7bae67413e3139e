/*
 * Checks a toggle that swaps which of two objects is shown. A call to Fade() reaches the objects
 * with the next step, and isEnable is then true if the second object is the one shown.
 */
#include <gtest/gtest.h>

#include "game/FadeInOut.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct FadeTest : ::testing::Test {
  FadeTest() : item1(h.object("Card1")), item2(h.object("Card2")), toggle(h.object("Toggle").add<FadeInOut>()) {
    item2.set_active(false);
    toggle.Item1 = item1.ref();
    toggle.Item2 = item2.ref();
  }
  Harness h;
  engine::GameObject& item1;
  engine::GameObject& item2;
  FadeInOut& toggle;
};

TEST_F(FadeTest, APressSwapsTheTwoObjectsOnTheNextFrame) {
  toggle.Fade();
  EXPECT_TRUE(item1.active_self());
  h.step();
  EXPECT_FALSE(item1.active_self());
  EXPECT_TRUE(item2.active_self());
  EXPECT_TRUE(toggle.isEnable);
  toggle.Fade();
  h.step();
  EXPECT_TRUE(item1.active_self());
  EXPECT_FALSE(item2.active_self());
  EXPECT_FALSE(toggle.isEnable);
}

TEST_F(FadeTest, TwoPressesInOneFrameFlipTwiceSoNothingChanges) {
  toggle.Fade();
  toggle.Fade();
  h.step();
  EXPECT_TRUE(item1.active_self());
  EXPECT_FALSE(item2.active_self());
  EXPECT_FALSE(toggle.isEnable);
}

TEST_F(FadeTest, TheSceneMayStartTheToggleOnItsSecondObject) {
  toggle.isEnable = true;
  toggle.Fade();
  h.step();
  // The flag was set by hand while the first object was still showing, so the press turns it back
  // to false and the first object stays.
  EXPECT_TRUE(item1.active_self());
  EXPECT_FALSE(item2.active_self());
}

}  // namespace
