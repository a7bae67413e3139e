/*
 * Asks the button component itself whether it takes clicks, so no step number is kept here; the
 * button is required, the sound optional.
 */
#include "game/WaitYourTurn.h"

#include "platform/engine/object.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/button.h"

void WaitYourTurn::on_press(const engine::PointerEvent&) {
  if (object().require<ui::Button>().accepts_clicks()) return;
  fx::play_tween(object(), "Shake");
  if (auto* click = object().get<fx::AudioSource>()) click->play();
}
