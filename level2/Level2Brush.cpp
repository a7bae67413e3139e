/*
 * Ties erasing to holding: a press enables the scratch surface of the current pouch and moves the
 * brush to the finger, and a release disables the surface again. Sound follows the drag instead,
 * so a press without movement is silent. EndBrush() finishes the step by handing over to the
 * dryer.
 */
#include "level2/Level2Brush.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/surfaces/scratch_surface.h"

using level_kit::component_on;

void Level2Brush::on_created() {
  canvas = component_on<MyDragScript>(object()).canvas;
  engine::instance_of<Level2Brush>(world()) = self<Level2Brush>();
  register_as_level_brush();
  // Off from the start, so nothing is erased before the first press.
  dirt().set_enabled(false);
}

void Level2Brush::on_started() { level_kit::mute_if_sound_off(*this); }

// The dirt comes off only while the brush is held.
void Level2Brush::on_press(const engine::PointerEvent&) {
  set_rubbing(true);
  level_kit::jump_to_finger(object(), *canvas);
}

void Level2Brush::on_release(const engine::PointerEvent&) { set_rubbing(false); }

void Level2Brush::set_rubbing(bool rubbing) {
  surfaces::ScratchSurface& surface = dirt();
  surface.set_enabled(rubbing);
  world().log().info(surface.enabled() ? "True" : "False");
}

void Level2Brush::on_drag_start(const engine::PointerEvent&) { component_on<fx::AudioSource>(object()).play(); }

void Level2Brush::on_drag_end(const engine::PointerEvent&) { component_on<fx::AudioSource>(object()).stop(); }

void Level2Brush::EndBrush() {
  // Dragging stops first, so the finger cannot pull the brush along during its Close tween.
  component_on<MyDragScript>(object()).set_enabled(false);
  Dryer->set_active(true);
  level_kit::play_tween(object(), "Close");
}

surfaces::ScratchSurface& Level2Brush::dirt() const {
  engine::GameObject& layer = engine::content_at(Scratch, level_kit::pouch_number(world()), "Scratch")->child(0);
  return component_on<surfaces::ScratchSurface>(layer);
}
