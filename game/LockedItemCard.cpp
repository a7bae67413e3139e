#include "game/LockedItemCard.h"

#include "platform/engine/object.h"

void LockedItemCard::Show(bool video_available) {
  if (ui::Text* message = Message.get()) message->text = video_available ? kVideoText : kNoVideoText;
  object().set_active(true);
  // A second tap while the card stands starts its time again.
  stop_routine("close");
  start_routine(close_later(), "close");
}

engine::Routine LockedItemCard::close_later() {
  co_await engine::wait_seconds(CloseAfter);
  object().set_active(false);
}
