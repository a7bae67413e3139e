// Locked items in the scenes: before the video the locked-item card says what it
// is for, naming the kind of item, and after the reward the item has its
// "Unlocked!" moment with the unlock cue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/Handler.h"
#include "game/GameManager.h"
#include "game/LockAnswer.h"
#include "game/SceneNames.h"
#include "game/rewardVideoCalling.h"
#include "level1/LeftMenuButtons.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/ui/text.h"
#include "tests/content/player.h"
#include "tests/support/case_name.h"

namespace {

using engine::GameObject;
using testing_support::Player;

constexpr const char* kLockedMessage = "Canvas/LockedCard/Message";
constexpr const char* kTowel = "Canvas/Displays/TowelBar/Towel3";

struct LockedScene : Player {
  void open(const char* scene) {
    start_to_menu();
    world.load_scene_now(world.scenes().index_of(scene));
    step(3);
  }
  sdk::AdSdks& sdks() { return world.service<sdk::AdSdks>(); }
  // Until no ad is up and a rewarded ad can be had.
  bool wait_for_a_video() {
    const double end = world.time().game_time + 30;
    const auto ready = [&] {
      Handler* provider = Handler::active(world);
      return provider && !sdks().game_frozen() && provider->IsRewardedRequestReady();
    };
    while (!ready() && world.time().game_time < end) step();
    return ready();
  }
  // Level 1's towel step, whose bar holds the locked towels.
  void to_the_towels() {
    open(scene_names::kLevel1);
    ASSERT_TRUE(wait_for_a_video());
    engine::instance_of<LeftMenuButtons>(world)->CurrentButton = 1;
    engine::instance_of<LeftMenuButtons>(world)->EnableButton();
    run_for(0.6);
    tap("Canvas/Menu/LeftMenu/Panel/Buttons/Towel");
    run_for(0.6);
  }
  std::vector<GameObject*> locked_buttons() const {
    std::vector<GameObject*> out;
    const std::function<void(GameObject&)> collect = [&](GameObject& o) {
      if (o.get<rewardVideoCalling>()) out.push_back(&o);
      for (GameObject* child : o.children()) collect(*child);
    };
    for (GameObject* root : world.roots()) collect(*root);
    return out;
  }
  std::vector<std::int64_t> cues() const {
    std::vector<std::int64_t> out;
    for (const auto& e : events("sound")) out.push_back(static_cast<std::int64_t>(e.number("cue")));
    return out;
  }
};

struct SceneCase {
  const char* name;
  const char* scene;
};

class EveryLockedItem : public ::testing::TestWithParam<SceneCase>, public LockedScene {};

// The card names every locked item's kind (none is a mere "item") and every one
// has its sign for the moment of its unlock.
TEST_P(EveryLockedItem, IsNamedOnTheCardAndHasAnUnlockedSign) {
  open(GetParam().scene);
  const std::vector<GameObject*> buttons = locked_buttons();
  ASSERT_FALSE(buttons.empty());
  for (GameObject* button : buttons) {
    const auto* answer = button->get<LockAnswer>();
    ASSERT_NE(answer, nullptr) << button->path();
    EXPECT_FALSE(answer->Item.empty()) << button->path() << " is only \"this item\" on the card";
    const GameObject* sign = button->get<rewardVideoCalling>()->unlockedSign.get();
    ASSERT_NE(sign, nullptr) << button->path();
    EXPECT_FALSE(sign->active_self()) << button->path();
    EXPECT_EQ(sign->parent(), button) << button->path();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryLockedItem,
                         ::testing::Values(SceneCase{"MainMenu", scene_names::kMainMenu},
                                           SceneCase{"Level1", scene_names::kLevel1},
                                           SceneCase{"Level2", scene_names::kLevel2}),
                         testing_support::CaseName{});

struct LockedMenu : ::testing::Test, LockedScene {};

TEST_F(LockedMenu, TheCardSaysTheVideoUnlocksTheDesignForGood) {
  start_to_menu();
  ASSERT_TRUE(wait_for_a_video());
  tap("Play");
  tap("Pouch0");
  tap("Design3");
  ASSERT_TRUE(shown("Canvas/LockedCard"));
  EXPECT_EQ(need(kLockedMessage).get<ui::Text>()->text, "Watch a short video to unlock this design for good!");
}

TEST_F(LockedMenu, AfterTheVideoTheTowelHasItsUnlockedMomentWithTheUnlockCue) {
  to_the_towels();
  tap(kTowel);
  const std::vector<std::int64_t> before = cues();
  EXPECT_EQ(std::count(before.begin(), before.end(), rewardVideoCalling::kUnlockedCue), 0);
  EXPECT_EQ(need(kLockedMessage).get<ui::Text>()->text, "Watch a short video to unlock this towel for good!");
  const std::string sign = std::string(kTowel) + "/Unlocked";
  EXPECT_FALSE(shown(sign)) << "not before the reward";
  for (int frame = 0; frame < 3 && !sdks().game_frozen(); ++frame) step();
  // As the runner does: the game stands behind the ad, only the networks' time goes on.
  while (sdks().game_frozen()) sdks().advance(kDt);
  step();
  ASSERT_EQ(world.preferences().get_int("lock" + std::to_string(need(kTowel).get<rewardVideoCalling>()->ID)), 2);
  ASSERT_TRUE(shown(sign));
  EXPECT_FALSE(shown("Canvas/LockedCard")) << "the card gives way to the moment";
  EXPECT_EQ(need(sign + "/Word").get<ui::Text>()->text, "Unlocked!");
  const std::vector<std::int64_t> played = cues();
  EXPECT_NE(std::find(played.begin(), played.end(), rewardVideoCalling::kUnlockedCue), played.end());
  run_for(1.05);
  EXPECT_FALSE(shown(sign)) << "a moment of about a second";
}

}  // namespace
