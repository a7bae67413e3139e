// A tap on a locked item answers at once with the locked-item card; while no video
// can be had it says so and closes by itself, and the item stays locked.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "game/LockedItemCard.h"
#include "level1/LeftMenuButtons.h"
#include "platform/fx/tweens.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/ui/text.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

namespace {

using testing_support::Player;

struct LockedCase {
  std::string scene;
  std::vector<std::string> taps;  // the last is the locked item
  std::string card;
};

void PrintTo(const LockedCase& c, std::ostream* out) { *out << c.taps.back(); }

class LockedCard : public ::testing::TestWithParam<LockedCase> {
 protected:
  // No network is reachable, so no rewarded ad ever loads.
  LockedCard() { p.world.service<sdk::AdSdks>().configure(sdk::profile_named("offline"), ""); }
  Player p;
};

TEST_P(LockedCard, AnswersAtOnceAndClosesByItselfWhenNoVideoCanBeHad) {
  const LockedCase& c = GetParam();
  p.start_to_menu();
  if (c.scene != scene_names::kMainMenu) {
    p.world.load_scene_now(p.world.scenes().index_of(c.scene));
    p.run_for(3.1);  // the opening interstitial
    // Straight to the towel step, whose bar holds the locked towels.
    engine::instance_of<LeftMenuButtons>(p.world)->CurrentButton = 1;
    engine::instance_of<LeftMenuButtons>(p.world)->EnableButton();
    p.run_for(0.6);
  }
  for (const std::string& tap : c.taps) {
    if (tap != c.taps.front()) p.run_for(0.6);  // the panel or the bar comes in
    p.tap(tap);
  }
  ASSERT_TRUE(p.shown(c.card));
  EXPECT_EQ(p.need(c.card + "/Message").get<ui::Text>()->text, LockedItemCard::kNoVideoText);
  EXPECT_TRUE(p.need(c.taps.back() + "/Lock").get<fx::Tweens>()->is_playing("Wiggle"));
  p.run_for(p.need(c.card).get<LockedItemCard>()->CloseAfter + 0.05);
  EXPECT_FALSE(p.shown(c.card));
  EXPECT_EQ(p.world.scene_name(), c.scene);
  EXPECT_TRUE(p.shown(c.taps.back() + "/Lock"));
}

INSTANTIATE_TEST_SUITE_P(
    Items, LockedCard,
    ::testing::Values(LockedCase{scene_names::kMainMenu,
                                 {scene_paths::kPlay, scene_paths::pouch_tile(0), scene_paths::design_tile(3)},
                                 scene_paths::kLockedCard},
                      LockedCase{scene_names::kLevel1,
                                 {scene_paths::step_button("Towel"), "Canvas/Displays/TowelBar/Towel3"},
                                 scene_paths::kLockedCard}));

}  // namespace
