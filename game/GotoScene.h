// The scene switcher on buttons and menus: every scene change inside the game goes
// to "LoadingScene" with the target's name left in the game state record.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"

class GotoScene : public engine::Component {
 public:
  // The switcher created last.

  void on_created() override;

  void SceneName(const std::string& Name);
  void SceneNameCustomized(const std::string& Name);
  // Ask for an interstitial the next time a menu with links, or the level
  // selection, opens.
  void showAds();
  void showAds2();
};
