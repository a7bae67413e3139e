/*
 * Asks the question card when one is set; otherwise hides its own object first and then shows the
 * previous panel, if there is one.
 */
#include "game/BackStep.h"

#include "platform/engine/object.h"

void BackStep::Back() {
  if (QuestionCard* question = Question.get()) {
    question->Ask();
    return;
  }
  object().set_active(false);
  if (engine::GameObject* previous = Previous.get()) previous->set_active(true);
}
