// Every locked item of the game, in the menu and in both levels, unlocks through
// the sandbox networks' rewarded ads: its button's press asks for the ad, the ad
// is watched, and the unlock is written under the item's lock key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/Handler.h"
#include "game/GameManager.h"
#include "game/LockScheme.h"
#include "game/SceneNames.h"
#include "game/rewardVideoCalling.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/ui/button.h"
#include "tests/content/player.h"

namespace {

using engine::GameObject;

struct LockCase {
  const char* scene;
  int pouch;
  int design;
};

struct EveryLock : ::testing::TestWithParam<LockCase>, testing_support::Player {
  EveryLock() {
    world.load_scene_now(0);
    step();
    engine::instance_of<GameManager>(world)->PouchNumber = GetParam().pouch;
    engine::instance_of<GameManager>(world)->LevelNumber = GetParam().design;
    world.load_scene(GetParam().scene);
    step(3);
  }
  sdk::AdSdks& sdks() { return world.service<sdk::AdSdks>(); }
  // Until no ad is up and both rewarded formats are loaded, so the provider's
  // turn between them finds its ad whichever it is.
  bool wait_for_rewarded_ads() {
    const double end = world.time().game_time + 30;
    const auto ready = [&] {
      Handler* provider = Handler::active(world);
      return provider && !sdks().game_frozen() && provider->IsRewardedAdReady() &&
             provider->IsRewardedInterstitialAdReady();
    };
    while (!ready() && world.time().game_time < end) step();
    return ready();
  }
  void watch_the_ad() {
    for (int frame = 0; frame < 3 && !sdks().game_frozen(); ++frame) step();
    while (sdks().game_frozen()) step();
    step(3);
  }
  int rewarded_shows() const {
    int shows = 0;
    for (const auto& e : events("ad"))
      shows += e.text("event") == "show" && (e.text("format") == "rewarded" || e.text("format") == "rewarded_interstitial");
    return shows;
  }
  GameObject* locked_button(const std::string& path) const {
    for (GameObject* button : locked_buttons())
      if (button->path() == path) return button;
    return nullptr;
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
};

// A design's reward opens Level 1 at once, so the menu is opened again for the next.
TEST_P(EveryLock, UnlocksThroughTheRewardedAdOfTheSandboxNetworks) {
  ASSERT_EQ(world.scene_name(), GetParam().scene);
  std::vector<std::string> paths;
  for (GameObject* button : locked_buttons()) paths.push_back(button->path());
  ASSERT_FALSE(paths.empty());
  int unlocks = 0;
  for (const std::string& path : paths) {
    if (world.scene_name() != GetParam().scene) {
      world.load_scene(GetParam().scene);
      step(3);
    }
    GameObject* button = locked_button(path);
    ASSERT_NE(button, nullptr) << path;
    const int id = button->get<rewardVideoCalling>()->ID;
    if (lock_scheme::is_unlocked(world, id)) continue;  // shared with an earlier button
    ++unlocks;
    ASSERT_TRUE(wait_for_rewarded_ads()) << path;
    auto* press = button->get<ui::Button>();
    ASSERT_NE(press, nullptr) << path;
    // Its actions, as a press would run them: the panel that holds it may be closed now.
    for (const ui::ButtonAction& action : press->on_click) action.call();
    watch_the_ad();
    EXPECT_TRUE(lock_scheme::is_unlocked(world, id)) << path << " (lock " << id << ")";
  }
  EXPECT_EQ(rewarded_shows(), unlocks) << "one watched ad an unlock";
  EXPECT_EQ(count_log(engine::LogLevel::error), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryLock,
                         ::testing::Values(LockCase{scene_names::kMainMenu, 0, 0}, LockCase{scene_names::kLevel1, 0, 0}, LockCase{scene_names::kLevel1, 3, 5},
                                           LockCase{scene_names::kLevel2, 0, 0}, LockCase{scene_names::kLevel2, 2, 0}),
                         [](const auto& info) {
                           return std::string(info.param.scene) + "Pouch" + std::to_string(info.param.pouch);
                         });

}  // namespace
