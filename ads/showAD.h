// A panel of ad buttons (banners, interstitial, rewarded, medium banner); a reward
// shows the `reward` object.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class showAD : public engine::Component {
 public:
  engine::ObjectRef reward;

  void showBanner();
  void loadInter();
  void showInt();
  void showReward();
  void bigBanner();

 private:
  void rewardDone();
};
