// What the level scenes build their pieces with, whichever level: pictures and
// outlined words, the little tweens and looping animations their tools wear, the
// drag every movable tool carries, and the idle hint hands that show a gesture.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/ease.h"
#include "platform/fx/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace content::scene_kit {

// A picture at `scale` times its native size; it takes the finger.
ui::Image& art(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
               const ui::Sprite& sprite, float scale = 1);
// The same, for looks only: the finger goes through it.
ui::Image& decor(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                 const ui::Sprite& sprite, float scale = 1);
// White words with a soft purple outline, as the levels write their captions.
ui::Text& words(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                engine::Vec2 size, const std::string& text, float font_size);

// The object's tween component (added when it has none).
fx::Tweens& tweens(engine::GameObject& o);
// Grows from nothing (back-out) when `id` plays; with `on_show` also whenever it is shown.
void pop_in(engine::GameObject& o, const std::string& id, bool on_show, float seconds = 0.35f);
// Shrinks to nothing from wherever it stands.
void shrink_away(engine::GameObject& o, const std::string& id, float seconds = 0.3f);
// Slides (local units) from wherever it stands to `to`.
void slide_to(engine::GameObject& o, const std::string& id, engine::Vec2 to, float seconds,
              fx::Ease easing = fx::Ease::out_quad);
// A tween of its own on `o` that plays each time `o` is shown.
void tween_on_show(engine::GameObject& o, fx::Tween tween);

// Animators with one looping state.
void pulse(engine::GameObject& o, float amplitude, float rate);
void bob(engine::GameObject& o, float amplitude, float rate);
void spin(engine::GameObject& o, float degrees_per_second);

fx::AudioSource& audio(engine::GameObject& o, const std::string& file, bool loop);
// A sound played each time `o` is shown. No tool mutes it, so it is made silent
// here when the sound setting is off as the scene is built.
fx::AudioSource& sound_on_show(engine::World& world, engine::GameObject& o, const std::string& file);

// The drag behaviour every movable tool carries, kept on screen; `back_to_start`
// sends it home when it is let go anywhere else.
void draggable(engine::GameObject& canvas, engine::GameObject& o, bool back_to_start);

// A pointing hand whose fingertip rests on `target`, bobbing.
engine::GameObject& hint_hand(engine::World& world, const std::string& name, engine::GameObject& parent,
                              engine::Vec2 target);
// A hand showing a drag from `from` to `to` (in `parent`'s units), over and over,
// while the screen is idle and one of the tools given to hint_tools can be dragged.
engine::GameObject& gesture_hint(engine::World& world, const std::string& name, engine::GameObject& parent,
                                 engine::Vec2 from, engine::Vec2 to);
void hint_tools(engine::GameObject& hint, std::initializer_list<const engine::GameObject*> tools);
// The hand shows too while a picture waiting in `holder` can be dragged.
void hint_holder(engine::GameObject& hint, const engine::GameObject& holder);

}  // namespace content::scene_kit
