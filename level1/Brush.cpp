/*
 * Drives the erasing of the dirt by switching the scratch surface of the current pouch on at press
 * and off at release. The sound follows the drag instead, so a press without movement stays
 * silent. EndBrush is called from outside and hands the work over to the drier.
 */
#include "level1/Brush.h"

#include "game/MyDragScript.h"
#include "game/LevelKit.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/surfaces/scratch_surface.h"

using level_kit::component_on;

void Brush::on_created() {
  canvas = component_on<MyDragScript>(object()).canvas;
  engine::instance_of<Brush>(world()) = self<Brush>();
  register_as_level_brush();
  // Keeps the dirt layer from being erased before the first press.
  set_rubbing(false);
}

void Brush::on_started() { level_kit::mute_if_sound_off(*this); }

void Brush::on_drag_start(const engine::PointerEvent&) { component_on<fx::AudioSource>(object()).play(); }

void Brush::on_drag_end(const engine::PointerEvent&) { component_on<fx::AudioSource>(object()).stop(); }

// The dirt comes off only while the brush is held.
void Brush::on_press(const engine::PointerEvent&) {
  set_rubbing(true);
  // Brings the brush to the finger at the press itself, before a drag has begun.
  move_under_finger();
}

void Brush::on_release(const engine::PointerEvent&) { set_rubbing(false); }

void Brush::set_rubbing(bool rubbing) {
  engine::GameObject& layer = engine::content_at(Scratch, level_kit::pouch_number(world()), "Scratch")->child(0);
  component_on<surfaces::ScratchSurface>(layer).set_enabled(rubbing);
}

void Brush::move_under_finger() {
  const ui::Canvas& on = *canvas;
  // The finger position is in screen units, so it goes through the canvas's own coordinates to
  // become a world position.
  const engine::Vec2 local = on.screen_to_canvas(world().input().finger_position());
  object().set_world_position(on.canvas_to_world(local));
}

void Brush::EndBrush() {
  // Dragging is switched off first, so the brush can't be pulled about while it closes.
  component_on<MyDragScript>(object()).set_enabled(false);
  Dryer->set_active(true);
  level_kit::play_tween(object(), "Close");
}
