// The cutter of step 4: it brings the cutting line into view, starts cutting when
// it reaches the start mark, and its cutting animation and sound run only while
// the finger is over it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class Cutter : public engine::Component {
 public:
  engine::ObjectRef Fabrics;  // the cutting area
  float prevSpeed = 0;        // the animator's speed as the scene set it

  void on_enabled() override;
  void on_started() override;
  void on_hover_begin() override;
  void on_hover_end() override;
  void on_contact_begin(const engine::Contact& contact) override;
};
