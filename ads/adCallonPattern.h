// Asks for an interstitial behind the overlay when a pattern page is used.
#pragma once

#include "platform/engine/component.h"

class adCallonPattern : public engine::Component {
 public:
  void showAds();
};
