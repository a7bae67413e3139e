/*
 * Flips isEnable in a routine, then shows Item2 and hides Item1 when it is true, and the reverse
 * when it is false.
 */
#include "game/FadeInOut.h"

#include "platform/engine/object.h"

void FadeInOut::Fade() { start_routine(flip(), "Fade"); }

engine::Routine FadeInOut::flip() {
  co_await engine::wait_seconds(0);
  isEnable = !isEnable;
  Item1->set_active(!isEnable);
  Item2->set_active(isEnable);
}
