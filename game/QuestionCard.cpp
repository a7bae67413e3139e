/*
 * Opens and closes the card by switching its own object; Yes hides it before calling OnYes, which
 * may be empty.
 */
#include "game/QuestionCard.h"

#include "platform/engine/object.h"

void QuestionCard::Ask() { object().set_active(true); }

void QuestionCard::Yes() {
  object().set_active(false);
  if (OnYes) OnYes();
}

void QuestionCard::No() { object().set_active(false); }

bool QuestionCard::is_open() const { return object().active_in_hierarchy(); }
