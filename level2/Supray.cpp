/*
 * Ties sound, painting and particles to one press: on_press() starts all three and on_release()
 * stops them.
 */
#include "level2/Supray.h"

#include "game/LevelKit.h"
#include "level2/HeldPainter.h"
#include "platform/engine/object.h"
#include "platform/fx/audio_source.h"
#include "platform/ui/finger_placement.h"

// Nothing is sprayed before the spray is first held.
void Supray::on_created() { held_painter::set_painting(*this, false); }

void Supray::on_started() { level_kit::mute_if_sound_off(*this); }

// Uses canvas and Particle without a test, so both must be assigned before the first press.
void Supray::on_press(const engine::PointerEvent&) {
  object().require<fx::AudioSource>().play();
  held_painter::set_painting(*this, true);
  ui::jump_to_finger(object(), *canvas);
  Particle->play();
}

void Supray::on_release(const engine::PointerEvent&) {
  object().require<fx::AudioSource>().stop();
  held_painter::set_painting(*this, false);
  Particle->stop();
}

// Leaves sound and painting as they are, so the cloud can run on its own.
void Supray::Particles(bool val) {
  if (val) {
    Particle->play();
  } else {
    Particle->stop();
  }
}
