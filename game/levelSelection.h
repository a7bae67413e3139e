// The level-selection panel: serves a pending "showAds2" interstitial request each
// time it opens, and opens the cross-promotion panel on request.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class levelSelection : public engine::Component {
 public:
  engine::ObjectRef cpPanel;

  void on_enabled() override;
  void cpActive();
};
