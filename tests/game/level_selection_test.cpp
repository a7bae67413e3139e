/*
 * Checks the panel that serves a stored ad request when it is shown. Only the value 5 under
 * showAds2 counts as pending; activation then opens the overlay, if there is one, and sets the key
 * to 1 so that a later showing asks for nothing.
 */
#include <gtest/gtest.h>

#include "game/levelSelection.h"
#include "tests/ads/interstitial_overlay.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct LevelSelectionTest : ::testing::Test {
  void add_overlay() {
    // Only the canvas pointer is kept; the helper itself is a temporary that ends with this
    // statement.
    canvas = testing_support::InterstitialOverlay(h).canvas;
    h.step();
  }
  engine::GameObject& panel() {
    auto& object = h.object("LevelSelection");
    object.set_active(false);
    object.add<levelSelection>();
    return object;
  }
  // Returns the raw key and not a count: 5 is a pending request and 1 a served one.
  int requests_served() { return h.world.preferences().get_int("showAds2"); }
  Harness h;
  engine::GameObject* canvas = nullptr;
};

TEST_F(LevelSelectionTest, APendingRequestIsServedOnceAndDropsTheKeyToOne) {
  add_overlay();
  h.world.preferences().set_int("showAds2", 5);
  auto& selection = panel();
  selection.set_active(true);
  EXPECT_TRUE(canvas->active_self());
  EXPECT_EQ(requests_served(), 1);
  // The overlay closes by itself within this time, so the last check can only fail if the second
  // showing opens it again.
  h.run_for(3.1);
  EXPECT_FALSE(canvas->active_self());
  selection.set_active(false);
  selection.set_active(true);
  EXPECT_FALSE(canvas->active_self());
}

class OtherValues : public LevelSelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(OtherValues, AskForNothing) {
  add_overlay();
  h.world.preferences().set_int("showAds2", GetParam());
  panel().set_active(true);
  EXPECT_FALSE(canvas->active_self());
  EXPECT_EQ(requests_served(), GetParam());
}

// 4 and 6 lie on either side of 5, so a comparison by greater or less would fail here.
INSTANTIATE_TEST_SUITE_P(Values, OtherValues, ::testing::Values(0, 1, 4, 6));

TEST_F(LevelSelectionTest, WithoutAnOverlayTheRequestIsStillMarkedServed) {
  h.world.preferences().set_int("showAds2", 5);
  panel().set_active(true);
  EXPECT_EQ(requests_served(), 1);
}

TEST_F(LevelSelectionTest, CpActiveOpensTheCrossPromotionPanel) {
  auto& cp = h.object("CrossPromotion");
  cp.set_active(false);
  auto& selection = panel();
  selection.get<levelSelection>()->cpPanel = cp.ref();
  selection.get<levelSelection>()->cpActive();
  EXPECT_TRUE(cp.active_self());
}

}  // namespace
