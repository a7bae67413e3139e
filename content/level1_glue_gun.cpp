#include "content/level1_aimed_hint.h"
#include "content/level1_parts.h"
#include "level1/GlueGun.h"
#include "platform/engine/checked.h"
#include "platform/fx/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/rect_transform.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kRest{kToolsX, -80};
// Parts of the gun, from the middle of its picture.
constexpr Vec2 kTriggerPivot{7, 16};
constexpr Vec2 kTip{-142, -28};
constexpr Vec2 kLamp{82, 52};
constexpr engine::Color kLampOn{1, 0.35f, 0.4f, 1};
constexpr engine::Color kLampOff{0.62f, 0.66f, 0.72f, 1};
// The gun glues where the player sees its glue fall, just below the nozzle: a
// spot counts once that point comes within this reach of the spot's edge,
// across or up and down (about 27 pixels at 1280x720).
constexpr Vec2 kGlueFalls = kTip + Vec2{-4, -36};
constexpr float kGlueReach = 40;

// Child 0: the trigger, turning about its top as it is pulled ("GlueGunButton").
void add_trigger(Scene& s, GameObject& gun) {
  GameObject& trigger = decor(s, "Trigger", gun, kTriggerPivot, "glue_gun_trigger.svg").object();
  trigger.get<ui::RectTransform>()->pivot = {37.0f / 60, 1 - 4.0f / 84};
  fx::Tween pull = fx::Tween::rotate("GlueGunButton", 0, -14, 0.16f);
  pull.loops = -1;
  pull.loop_style = fx::LoopStyle::yoyo;
  trigger.add<fx::Tweens>().add(pull);
}

// Child 1: the nozzle, whose child 0 is the glue stream.
void add_stream(Scene& s, GameObject& gun) {
  GameObject& nozzle = element(s, "Nozzle", gun, kTip, {0, 0});
  GameObject& stream = decor(s, "Stream", nozzle, {-4, -22}, "glue_drop.svg", 0.45f).object();
  stream.set_local_scale({0.7f, 1.3f, 1});
  bob(stream, 4, 4);
  stream.set_active(false);
}

// Each pass ends with the gun shrinking away where it was; "Open" brings it back
// to its place at the right for the next pass.
void add_gun_tweens(GameObject& gun) {
  pop_in(gun, "Open", true);
  slide_to(gun, "Open", kRest, 0.4f);
  shrink_away(gun, "Close");
}

// A drop is left to glue until it is full (the gun switches its collider off then).
bool still_unglued(const GameObject& drop) {
  const auto* collider = drop.get<physics::BoxCollider>();
  return collider && collider->enabled();
}

// The first pass's hint carries the gun so that its glue falls on the next drop:
// a finger tapping the drop would not say that the gun goes there.
void carry_gun_hint(Scene& s, GameObject& gun) {
  const WorkArea& area = engine::content_at(s.areas, s.pouch, "work areas");
  std::vector<engine::ObjectRef> drops;
  for (GameObject* drop : area.glue_drops->children()) drops.push_back(drop->ref());
  aimed_hint(s, "GlueHint", gun, "glue_gun.svg", kGlueFalls, std::move(drops), still_unglued);
}
}  // namespace

// Step 3's glue gun, used for the four drops, the keychain spot and the sticker spot.
void build_glue_gun(Scene& s) {
  GameObject& gun = art(s, "GlueGun", *s.tools_layer, kRest, "glue_gun_body.svg").object();
  audio(gun, "glue.wav", true);
  gun.add<physics::BoxCollider>(Vec2{2 * kGlueReach, 2 * kGlueReach}, kGlueFalls);
  draggable(*s.canvas, gun, false);
  add_trigger(s, gun);
  add_stream(s, gun);
  ui::Image& lamp = decor(s, "Lamp", gun, kLamp, "glue_gun_lamp.svg");
  add_gun_tweens(gun);
  auto& glue = gun.add<GlueGun>();
  glue.Light = lamp.object().ref();
  glue.On = kLampOn;
  glue.Off = kLampOff;
  for (const WorkArea& area : s.areas) {
    glue.GlueGunDrops.push_back(area.glue_drops->ref());
    glue.HandKeychain.push_back(area.keychain_hand->ref());
    glue.HandSticker.push_back(area.sticker_hand->ref());
  }
  glue.Tick = s.ticks[3]->ref();
  carry_gun_hint(s, gun);
  gun.set_active(false);
  s.tools[3] = &gun;
}

}  // namespace content::level1_parts
