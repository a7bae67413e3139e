// The interstitial overlay as a scene sets it up, for tests: the manager with its
// canvas and ad object as hidden children.
#pragma once

#include <string>

#include "ads/adsManager.h"
#include "tests/support/harness.h"

namespace testing_support {

struct InterstitialOverlay {
  explicit InterstitialOverlay(Harness& h, const std::string& name = "AdsManager") : root(h.object(name)) {
    canvas = &h.object("Canvas", &root);
    ads = &h.object("Ads", &root);
    canvas->set_active(false);
    ads->set_active(false);
    manager = &root.add<adsManager>();
    manager->canvasObject = canvas->ref();
    manager->adsObject = ads->ref();
  }
  bool shown() const { return canvas->active_self() && ads->active_self(); }
  bool hidden() const { return !canvas->active_self() && !ads->active_self(); }

  engine::GameObject& root;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* ads = nullptr;
  adsManager* manager = nullptr;
};

}  // namespace testing_support
