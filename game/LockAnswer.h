// A tap on a locked item answers at once: the lock wiggles and the locked-item
// card says how the item opens. What the tap chooses stays the menu's business
// (the lock scheme asks for the rewarded ad); this only answers the player.
#pragma once

#include <string>

#include "game/LockedItemCard.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class LockAnswer : public engine::Component {
 public:
  engine::Ref<LockedItemCard> Card;
  std::string Item;  // the kind of item the card names ("towel"); empty: "item"

  unsigned handled_events() const override { return engine::kPress | engine::kTap; }
  // Whether a video can be had is read at the press, before the tap asks for one.
  void on_press(const engine::PointerEvent&) override;
  void on_tap(const engine::PointerEvent&) override;

 private:
  bool video_available_ = false;
};
