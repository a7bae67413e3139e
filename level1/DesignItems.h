// A container of per-design items: child D is the item of design D, and only the
// chosen design's comes out. The keychain and sticker containers are this.
#pragma once

#include "platform/engine/component.h"

class DesignItems : public engine::Component {
 protected:
  // Shows the item of the chosen design.
  void show_design_item();
};
