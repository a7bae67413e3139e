// A container of per-design items: child D is the item of design D, and the last
// child is shown from the start. The keychain and sticker containers are this.
#pragma once

#include "platform/engine/component.h"

class DesignItems : public engine::Component {
 public:
  void on_started() override;

 protected:
  // Shows the item of the chosen design.
  void show_design_item();
};
