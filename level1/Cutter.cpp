/*
 * Separates starting the cut from pausing it: touching the start mark enables the animator, while
 * hovering changes just its speed. So hovering before the start mark is reached sets no cutting
 * animation going.
 */
#include "level1/Cutter.h"

#include "game/LevelKit.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"
#include "platform/fx/audio_source.h"
#include "platform/physics/polygon_collider.h"

using level_kit::component_on;

void Cutter::on_enabled() {
  Fabrics->child(1).set_active(true);
  Fabrics->child(2).set_active(true);
}

void Cutter::on_started() {
  level_kit::mute_if_sound_off(*this);
  // Must be read before on_hover_end first sets the speed to 0, or there would be no speed to go
  // back to.
  prevSpeed = component_on<fx::Animator>(object()).speed;
}

void Cutter::on_hover_begin() {
  component_on<fx::AudioSource>(object()).play();
  component_on<fx::Animator>(object()).speed = prevSpeed;
}

void Cutter::on_hover_end() {
  component_on<fx::AudioSource>(object()).stop();
  component_on<fx::Animator>(object()).speed = 0;
}

// The blade cuts nothing until the cutter has reached the start mark.
void Cutter::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject& mark = *contact.other;
  if (mark.name() != "StartPoint") return;
  component_on<fx::Animator>(object()).set_enabled(true);
  component_on<physics::PolygonCollider>(object().child(0)).set_enabled(true);
  // With the mark gone, the start can't be triggered by it again.
  world().destroy(mark);
}
