/*
 * Ties painting to the press and sound to the drag, so a press without movement paints silently.
 */
#include "level2/GlitterBrush.h"

#include "game/LevelKit.h"
#include "level2/HeldPainter.h"
#include "platform/engine/object.h"
#include "platform/fx/audio_source.h"
#include "platform/ui/finger_placement.h"

// Nothing is painted before the brush is first held.
void GlitterBrush::on_created() { held_painter::set_painting(*this, false); }

// Muting the source here lets the drag handlers play and stop it without checking the sound
// setting.
void GlitterBrush::on_started() { level_kit::mute_if_sound_off(*this); }

void GlitterBrush::on_press(const engine::PointerEvent&) {
  // The jump comes first, so painting starts under the finger and not where the brush lay.
  ui::jump_to_finger(object(), *canvas);
  held_painter::set_painting(*this, true);
}

void GlitterBrush::on_release(const engine::PointerEvent&) { held_painter::set_painting(*this, false); }

void GlitterBrush::on_drag_start(const engine::PointerEvent&) {
  object().require<fx::AudioSource>().play();
}

void GlitterBrush::on_drag_end(const engine::PointerEvent&) { object().require<fx::AudioSource>().stop(); }
