// The draggable keychain of step 5: dropped on its glued spot ("KeyChainDefault")
// it lights the spot up, opens the press's progress display and arms the press.
// It stays in play, so a new contact with the spot does all of it again.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class KeyChain : public engine::Component {
 public:
  engine::ObjectRef Progress;  // the press progress display; children 0 and 1 have tweens "Open"
  engine::ObjectRef Tick;

  void on_contact_begin(const engine::Contact& contact) override;
};
