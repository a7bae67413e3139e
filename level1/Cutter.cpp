/*
 * Touching the start mark switches on the cutter's animator and the collider of its child 0.
 * Hovering runs the sound and the animation speed, and ending the hover stops both.
 */
#include "level1/Cutter.h"

#include "game/LevelKit.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"
#include "platform/fx/audio_source.h"
#include "platform/physics/collider.h"

void Cutter::on_enabled() {
  Fabrics->child(1).set_active(true);
  Fabrics->child(2).set_active(true);
}

void Cutter::on_started() {
  level_kit::mute_if_sound_off(*this);
  // on_hover_begin() restores this speed, so it has to be read before on_hover_end() first writes
  // 0.
  prevSpeed = object().require<fx::Animator>().speed;
}

void Cutter::on_hover_begin() {
  object().require<fx::AudioSource>().play();
  object().require<fx::Animator>().speed = prevSpeed;
}

void Cutter::on_hover_end() {
  object().require<fx::AudioSource>().stop();
  // Speed 0 pauses the animation without touching the enabled flag, which on_contact_begin() sets.
  object().require<fx::Animator>().speed = 0;
}

// The blade cuts nothing until the cutter has reached the start mark.
void Cutter::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject& mark = *contact.other;
  if (mark.name() != "StartPoint") return;
  object().require<fx::Animator>().set_enabled(true);
  object().child(0).require<physics::Collider>().set_enabled(true);
  world().destroy(mark);
}
