/*
 * Reacts only when the button refuses clicks; the audio source is optional, and without one the
 * press just plays the "Shake" tween.
 */
#include "game/WaitYourTurn.h"

#include "game/LevelKit.h"
#include "platform/engine/object.h"
#include "platform/fx/audio_source.h"
#include "platform/ui/button.h"

void WaitYourTurn::on_press(const engine::PointerEvent&) {
  if (level_kit::component_on<ui::Button>(object()).accepts_clicks()) return;
  level_kit::play_tween(object(), "Shake");
  if (auto* click = object().get<fx::AudioSource>()) click->play();
}
