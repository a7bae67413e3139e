/*
 * Assembles scene objects while a scene is built, by adding components and filling in their
 * settings. The picture helpers build on one another and end in an object from menu_kit, while the
 * motion helpers only store named tweens or animator states for later playing. Tweens and
 * animators are looked up first and shared, so several motions can be put on one object. A gesture
 * hint is made in steps: gesture_hint attaches the IdleHint, and only then can hint_tools and
 * hint_holder add to its lists.
 */
#include "content/scene_kit.h"

#include <utility>

#include "content/level1_art.h"
#include "content/menu_kit.h"
#include "content/sound_clips.h"
#include "game/IdleHint.h"
#include "game/MyDragScript.h"
#include "game/SoundSetting.h"
#include "platform/fx/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace content::scene_kit {

using engine::GameObject;
using engine::Vec2;

namespace {
// The hand picture's fingertip, from its centre (it points up).
constexpr Vec2 kFingertip{-10, 90};
// Scales both the hand picture and the kFingertip offset; the two have to use the same factor or
// the fingertip drifts off its target. Here the offset becomes {-6, 54}.
constexpr float kHandScale = 0.6f;
constexpr float kGestureSeconds = 1.3f;  // one drag of a gesture hand
// Tools are kept this far inside the screen's edge (world units: the view is 10 high).
constexpr float kDragLimitX = 8.4f;
constexpr float kDragLimitY = 4.7f;

// Reuses the object's animator if it has one, so a second looping motion becomes another state of
// the same component instead of a second animator.
void looping_state(GameObject& o, fx::AnimatorState state) {
  auto& animator = o.get<fx::Animator>() ? *o.get<fx::Animator>() : o.add<fx::Animator>();
  animator.add_state(std::move(state));
}
}  // namespace

ui::Image& art(engine::World& world, const std::string& name, GameObject& parent, Vec2 at, const ui::Sprite& sprite,
               float scale) {
  auto& image = menu_kit::element(world, name, parent, at, sprite.native_size * scale).add<ui::Image>();
  image.sprite = sprite;
  return image;
}

ui::Image& decor(engine::World& world, const std::string& name, GameObject& parent, Vec2 at, const ui::Sprite& sprite,
                 float scale) {
  ui::Image& image = art(world, name, parent, at, sprite, scale);
  image.raycast_target = false;
  return image;
}

ui::Text& words(engine::World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                const std::string& text, float font_size) {
  ui::Text& t = menu_kit::caption(world, name, parent, at, size, text, font_size, menu_kit::kWhite);
  t.bold = true;
  t.outline = {0.33f, 0.2f, 0.45f, 0.85f};
  return t;
}

fx::Tweens& tweens(GameObject& o) {
  if (auto* t = o.get<fx::Tweens>()) return *t;
  return o.add<fx::Tweens>();
}

// With `on_show` false the tween waits until something plays it by `id`. The back-out easing
// carries the scale a little past 1 before it settles.
void pop_in(GameObject& o, const std::string& id, bool on_show, float seconds) {
  fx::Tween grow = fx::Tween::scale(id, {0, 0, 0}, {1, 1, 1}, seconds);
  grow.easing = fx::Ease::out_back;
  grow.play_on_enable = on_show;
  tweens(o).add(grow);
}

void shrink_away(GameObject& o, const std::string& id, float seconds) {
  fx::Tween shrink = fx::Tween::scale(id, {1, 1, 1}, {0, 0, 0}, seconds);
  // The start given above gives way to the object's present scale, so shrinking something halfway
  // through its pop_in does not make it jump to full size first.
  shrink.from_current = true;
  shrink.easing = fx::Ease::in_back;
  tweens(o).add(shrink);
}

void slide_to(GameObject& o, const std::string& id, Vec2 to, float seconds, fx::Ease easing) {
  fx::Tween slide = fx::Tween::move(id, {}, {to.x, to.y, 0}, seconds);
  slide.from_current = true;
  slide.easing = easing;
  tweens(o).add(slide);
}

void tween_on_show(GameObject& o, fx::Tween tween) {
  tween.play_on_enable = true;
  tweens(o).add(std::move(tween));
}

void pulse(GameObject& o, float amplitude, float rate) {
  looping_state(o, {"pulse", fx::ClipKind::pulse, amplitude, rate, {}, true});
}

void bob(GameObject& o, float amplitude, float rate) {
  looping_state(o, {"bob", fx::ClipKind::bob, amplitude, rate, {}, true});
}

void spin(GameObject& o, float degrees_per_second) {
  looping_state(o, {"spin", fx::ClipKind::spin, 0, degrees_per_second, {}, true});
}

fx::AudioSource& audio(GameObject& o, const std::string& file, bool loop) {
  auto& source = o.add<fx::AudioSource>();
  source.clip = sound_clip(file);
  source.loop = loop;
  return source;
}

fx::AudioSource& sound_on_show(engine::World& world, GameObject& o, const std::string& file) {
  auto& source = audio(o, file, false);
  source.play_on_enable = true;
  source.mute = sound_setting::is_off(world);
  return source;
}

// Needs a canvas object on which find can reach a ui::Canvas. The limits are symmetric about the
// world's origin, x from -8.4 to 8.4 and y from -4.7 to 4.7, so with a view 10 high a tool's
// position stops 0.3 short of the top and bottom.
void draggable(GameObject& canvas, GameObject& o, bool back_to_start) {
  o.add<ui::CanvasGroup>();
  auto& drag = o.add<MyDragScript>();
  drag.canvas = canvas.find<ui::Canvas>();
  drag.ClampType = Clamping::Clamp;
  drag.X1 = -kDragLimitX;
  drag.X2 = kDragLimitX;
  drag.Y1 = -kDragLimitY;
  drag.Y2 = kDragLimitY;
  drag.Position = back_to_start ? OnUpPosition::StartPosition : OnUpPosition::CurrentPosition;
}

// The picture is placed by its centre, so the scaled fingertip offset is taken off the target: for
// a target of {100, 50} the centre goes to {106, -4}, and the tip lands on {100, 50}.
GameObject& hint_hand(engine::World& world, const std::string& name, GameObject& parent, Vec2 target) {
  GameObject& hand =
      decor(world, name, parent, target - kFingertip * kHandScale, level1_sprite("hint_hand.svg"), kHandScale).object();
  bob(hand, 14, 1.4f);
  return hand;
}

// The holder has no size and sits at the parent's origin, so `from` and `to` keep their meaning
// inside it. IdleHint goes on the holder, not the hand, because the hand is switched off and on
// while the holder stays active.
GameObject& gesture_hint(engine::World& world, const std::string& name, GameObject& parent, Vec2 from, Vec2 to) {
  GameObject& holder = menu_kit::element(world, name, parent, {0, 0}, {0, 0});
  const Vec2 tip = kFingertip * kHandScale;
  GameObject& hand = decor(world, "Hand", holder, from - tip, level1_sprite("hint_hand.svg"), kHandScale).object();
  fx::Tween drag = fx::Tween::move("Gesture", {from.x - tip.x, from.y - tip.y, 0}, {to.x - tip.x, to.y - tip.y, 0},
                                   kGestureSeconds);
  drag.easing = fx::Ease::in_out_sine;
  drag.loops = -1;
  // Each time the hand is shown the drag plays again; with loops at -1 it then repeats until the
  // hand is hidden.
  drag.play_on_enable = true;
  tweens(hand).add(drag);
  hand.set_active(false);
  holder.add<IdleHint>().Hand = hand.ref();
  return holder;
}

// `hint` has to be the holder that gesture_hint returned, since IdleHint is fetched from it
// without a test. Calls append, so tools may be given in several goes.
void hint_tools(GameObject& hint, std::initializer_list<const GameObject*> tools) {
  for (const GameObject* tool : tools) hint.get<IdleHint>()->Tools.push_back(tool->ref());
}

void hint_holder(GameObject& hint, const GameObject& holder) { hint.get<IdleHint>()->Holders.push_back(holder.ref()); }

}  // namespace content::scene_kit
