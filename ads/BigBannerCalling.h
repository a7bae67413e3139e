// Shows the medium banner while its object is shown, and hides it again after.
#pragma once

#include "platform/engine/component.h"

class BigBannerCalling : public engine::Component {
 public:
  void on_enabled() override;
  void on_disabled() override;
};
