// The main menu's level and pouch menu: a level (design) choice opens Level 1, a
// pouch choice stores the pouch and, when the player came from Level 1's end,
// opens Level 2. Locked levels unlock through a rewarded ad.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class LevelManager : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Buttons;  // a button's position is the number it stands for
  int BtnID = 0;                           // the locked button whose reward is awaited
  bool showAd = false;                     // ask for an interstitial when the menu starts

  void on_started() override;

  void Level(int Number);
  void PouchNumber(int Number);
  void Pouch(int Number);
  void Sound();
  void getReward2();
  void getReward();
  void activeCp(engine::ObjectRef cp);

 private:
  void open_level(int Number);
  void unlock_awaited();
};
