/*
 * Turns contacts into glue: the contact callbacks only note what is touched, and on_frame() does
 * the gluing while a flag is up. A full drop or spot starts EnableImage(), which either brings out
 * the next drop or closes the gun and reports the next step. Iteration picks the ending, and it
 * lives on between passes because the same gun is reopened by the step menu.
 */
#include "level1/GlueGun.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/colours.h"
#include "platform/fx/play_tween.h"
#include "platform/fx/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"

namespace {
constexpr int kDrops = 4;
// Glue is added per frame, not per second.
constexpr float kGluePerFrame = 0.005f;
constexpr float kTriggerTurnDegrees = 2.62f;
constexpr double kNextDropAfter = 0.3;
constexpr double kCloseAfter = 0.5;
constexpr double kReportAfter = 1.0;

engine::GameObject& pouch_entry(engine::World& world, const std::vector<engine::ObjectRef>& per_pouch, const char* what) {
  return *engine::content_at(per_pouch, level_kit::pouch_number(world), what);
}
}  // namespace

void GlueGun::on_created() {
  engine::register_instance(*this);
  // i is still 0 here, so the gun starts at rest with the first drop's hint hand showing.
  GunAnim(false, hand_of_drop(i));
}

void GlueGun::on_started() { level_kit::mute_if_sound_off(*this); }

void GlueGun::GunAnim(bool value, engine::GameObject& Hand) {
  engine::GameObject& trigger = object().child(0);
  engine::GameObject& stream = object().child(1).child(0);
  Hand.set_active(!value);
  Light->require<ui::Image>().color = value ? On : Off;
  stream.set_active(value);
  if (value) {
    fx::play_tween(trigger, "GlueGunButton");
    return;
  }
  // The trigger tween has to stop before the angle is read, or it would go on turning the trigger.
  // The turn is added to the angle at that moment, not set as a fixed rest angle.
  trigger.require<fx::Tweens>().pause_all();
  engine::Vec3 euler = trigger.local_euler();
  euler.z += kTriggerTurnDegrees;
  trigger.set_local_euler(euler);
}

void GlueGun::on_contact_stay(const engine::Contact& contact) {
  const std::string& name = contact.other->name();
  if (name == "GlueDrop") {
    oneObj = contact.other;
    one = true;
  } else if (name == "GlueDropKeychain") {
    oneObj = contact.other;
    two = true;
  } else if (name == "GlueDropSticker") {
    oneObj = contact.other;
    three = true;
  }
}

void GlueGun::on_contact_end(const engine::Contact& contact) {
  const std::string& name = contact.other->name();
  if (name == "GlueDrop") {
    // Once a drop is full, i already names the next one, so the hand shown is the next drop's.
    // After the fourth drop i is 4 and names none, so only the sound stops and ch is raised.
    leave(i < kDrops ? &hand_of_drop(i) : nullptr);
    one = false;
  } else if (name == "GlueDropKeychain") {
    leave(&pouch_entry(world(), HandKeychain, "HandKeychain"));
    two = false;
  } else if (name == "GlueDropSticker") {
    leave(&pouch_entry(world(), HandSticker, "HandSticker"));
    three = false;
  }
}

void GlueGun::leave(engine::GameObject* hand) {
  object().require<fx::AudioSource>().stop();
  ch = true;
  if (hand) GunAnim(false, *hand);
}

void GlueGun::on_frame() {
  if (one && i < kDrops) glue_drop();
  if (two) glue_spot(HandKeychain);
  if (three) glue_spot(HandSticker);
}

bool GlueGun::fill(engine::GameObject& hand) {
  ui::Image& glue = oneObj->require<ui::Image>();
  const float alpha = glue.color.a;
  if (alpha >= 1) {
    oneObj->require<physics::BoxCollider>().set_enabled(false);
    return true;
  }
  // ch lets the sound, stream and trigger start once per contact instead of on every frame;
  // leave() raises it again.
  if (ch) {
    object().require<fx::AudioSource>().play();
    ch = false;
    GunAnim(true, hand);
  }
  // From fully clear, a drop takes about 200 frames (1 / 0.005), so the time needed depends on the
  // frame rate.
  glue.color = fx::white(alpha + kGluePerFrame);
  return false;
}

void GlueGun::glue_drop() {
  engine::GameObject& hand = hand_of_drop(i);
  if (!fill(hand)) return;
  ++i;
  hand.set_active(false);
  start_routine(EnableImage(), "EnableImage");
}

void GlueGun::glue_spot(const std::vector<engine::ObjectRef>& hands) {
  engine::GameObject& hand = pouch_entry(world(), hands, "hint hands");
  if (!fill(hand)) return;
  ch = false;
  hand.set_active(false);
  start_routine(EnableImage(), "EnableImage");
}

engine::Routine GlueGun::EnableImage() {
  co_await engine::wait_seconds(kNextDropAfter);
  // glue_drop() has already advanced i: after the first drop it is 1, so child 1 appears 0.3
  // seconds later.
  if (Iteration == 0 && i < kDrops) {
    drop(i).set_active(true);
    ch = true;
    co_return;
  }
  // Step 4 is reported about 1.8 seconds after the last drop fills: 0.3 + 0.5 + 1.0.
  if (Iteration == 0 && i == kDrops) {
    hand_of_drop(kDrops - 1).set_active(false);
    co_await engine::wait_seconds(kCloseAfter);
    close_gun();
    co_await engine::wait_seconds(kReportAfter);
    object().set_active(false);
    level_kit::report_step(world(), 4);
    Iteration = 1;
  } else if (Iteration == 1) {
    pouch_entry(world(), HandKeychain, "HandKeychain").set_active(false);
    co_await engine::wait_seconds(kCloseAfter);
    close_gun();
    co_await engine::wait_seconds(kReportAfter);
    level_kit::report_step(world(), 5);
    // The menu reads Iteration when the glue button is clicked, not when a step is reported, so
    // raising it after the report is in time.
    Iteration = 2;
    object().set_active(false);
  } else if (Iteration == 2) {
    pouch_entry(world(), HandSticker, "HandSticker").set_active(false);
    co_await engine::wait_seconds(kCloseAfter);
    close_gun();
    Tick->set_active(true);
    co_await engine::wait_seconds(kReportAfter);
    level_kit::report_step(world(), 6);
    world().log().info("Iteration 2");
    object().set_active(false);
  }
}

void GlueGun::close_gun() {
  // Dragging stays off until the menu reopens the gun for a later pass.
  object().require<MyDragScript>().set_enabled(false);
  fx::play_tween(object(), "Close");
}

engine::GameObject& GlueGun::drop(std::int32_t k) const {
  return pouch_entry(world(), GlueGunDrops, "GlueGunDrops").child(static_cast<std::size_t>(k));
}

engine::GameObject& GlueGun::hand_of_drop(std::int32_t k) const { return drop(k).child(1); }
