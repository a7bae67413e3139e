// The draggable sticker of step 6: dropped on its glued spot ("StickerDefault")
// it lights the spot up, opens the press's progress display, arms the press and
// then leaves play for good.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class Sticker : public engine::Component {
 public:
  engine::ObjectRef Tick;
  engine::ObjectRef Progress;  // the press progress display; children 0 and 1 have tweens "Open"

  void on_contact_begin(const engine::Contact& contact) override;
};
