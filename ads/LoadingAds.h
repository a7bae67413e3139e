// The loading overlay in front of an interstitial: 0.2 s after it is shown it asks
// the provider to show the interstitial, then hides itself and runs the stored
// follow-up.
#pragma once

#include "ads/RewardUserDelegate.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class Handler;

namespace engine {
class World;
}

class LoadingAds : public engine::Component {
 public:
  engine::Ref<Handler> handler;
  bool IsTimeScaled = false;
  // The follow-up of the last ShowInt; kept for the whole run and run again by
  // every later sequence until ShowInt replaces it.
  static AfterLoading& Notify(engine::World& world);

  void on_enabled() override;

 private:
  struct FollowUp {
    AfterLoading Notify;
  };

  void ShowInt();
  void ShowNextScreen();
  void DisableLoading();
};
