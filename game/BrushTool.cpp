/*
 * A press enables the dirt's scratch surface and moves the brush under the finger, a release
 * disables it, and the drag events only start and stop the sound. EndBrush ends the step by
 * handing over to the drier.
 */
#include "game/BrushTool.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/play_tween.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/finger_placement.h"

namespace level_kit {

void BrushTool::on_created() {
  canvas = object().require<MyDragScript>().canvas;
  become_instance();
  register_as_level_brush();
  // The surface starts switched off; in this class only set_rubbing turns it on.
  dirt().set_enabled(false);
}

void BrushTool::on_started() { mute_if_sound_off(*this); }

void BrushTool::on_drag_start(const engine::PointerEvent&) { object().require<fx::AudioSource>().play(); }

void BrushTool::on_drag_end(const engine::PointerEvent&) { object().require<fx::AudioSource>().stop(); }

// The dirt comes off only while the brush is held.
void BrushTool::on_press(const engine::PointerEvent&) {
  set_rubbing(true);
  move_under_finger();
}

void BrushTool::on_release(const engine::PointerEvent&) { set_rubbing(false); }

void BrushTool::set_rubbing(bool rubbing) {
  surfaces::ScratchSurface& surface = dirt();
  surface.set_enabled(rubbing);
  // Passes on the state the surface reports, not the one requested, so a level hears whether
  // erasing is really on.
  on_rubbing(surface.enabled());
}

void BrushTool::move_under_finger() {
  const ui::Canvas& on = *canvas;
  if (under_finger_ == Depth::own) {
    ui::jump_to_finger(object(), on);
  } else {
    object().set_world_position(ui::finger_on_canvas_plane(on));
  }
  // Subtracting the canvas origin's world position leaves a pure offset in world units. With
  // Bristles at {40, 0} the brush's middle ends 40 canvas units back along x, and the bristles
  // meet the finger.
  const engine::Vec3 bristles = on.canvas_to_world(Bristles) - on.canvas_to_world({0, 0});
  object().set_world_position(object().world_position() - bristles);
}

void BrushTool::EndBrush() {
  object().require<MyDragScript>().set_enabled(false);
  Dryer->set_active(true);
  fx::play_tween(object(), "Close");
}

surfaces::ScratchSurface& BrushTool::dirt() const {
  engine::GameObject& layer = engine::content_at(Scratch, pouch_number(world()), "Scratch")->child(0);
  return layer.require<surfaces::ScratchSurface>();
}

}  // namespace level_kit
