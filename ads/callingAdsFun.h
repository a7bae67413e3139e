// Part of the interstitial overlay: loads an interstitial when the overlay is
// shown and shows it when the overlay hides.
#pragma once

#include "platform/engine/component.h"

class callingAdsFun : public engine::Component {
 public:
  void on_enabled() override;
  void on_disabled() override;
};
