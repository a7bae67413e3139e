/*
 * Shows a message on its own object and hides it again through a single timer routine named
 * "close", which Show restarts and Close cancels.
 */
#include "game/LockedItemCard.h"

#include "platform/engine/object.h"

std::string LockedItemCard::video_text(const std::string& item) {
  return "Watch a short video to unlock this " + (item.empty() ? std::string("item") : item) + " for good!";
}

void LockedItemCard::Show(bool video_available, const std::string& item) {
  // The text is optional: without it the card still opens and closes.
  if (ui::Text* message = Message.get()) message->text = video_available ? video_text(item) : kNoVideoText;
  object().set_active(true);
  // A second tap while the card stands starts its time again.
  stop_routine("close");
  start_routine(close_later(), "close");
}

void LockedItemCard::Close() {
  // A timer left running could hide the card too early if it were shown again.
  stop_routine("close");
  object().set_active(false);
}

engine::Routine LockedItemCard::close_later() {
  co_await engine::wait_seconds(CloseAfter);
  object().set_active(false);
}
