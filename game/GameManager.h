// The game state record that survives every scene change: the scene the loading
// scene opens next, where the last change was asked from, and the player's choice of
// design and pouch. The first record created wins; later copies remove themselves.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"

class GameManager : public engine::Component {
 public:

  std::string SceneName;
  int SceneSelection = 0;  // 1: asked from Level 1, 0: asked from Level 2
  int val = 0;             // 1 right after a level was unlocked by a reward
  int LevelNumber = 0;     // the chosen design
  int PouchNumber = 0;     // the chosen pouch shape
  bool LeftDone = false;   // Level 2: the left tool menu stands open
  int Count = 0;           // Level 2: decorating menus used so far

  void on_created() override;
};
