// A button that asks for an interstitial behind the overlay.
#pragma once

#include "platform/engine/component.h"

class RequestingAdmobInterstitialAd : public engine::Component {
 public:
  void ShowAds();
};
