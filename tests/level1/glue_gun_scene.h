// The glue gun as the Level 1 scene sets it up, for the tests that need one: the
// gun with its trigger, nozzle and lamp, four glue drops in a row (only drop 0
// shown), and the keychain and sticker glue spots with their hint hands.
#pragma once

#include <string>

#include "game/MyDragScript.h"
#include "level1/GlueGun.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/level1/level1_world.h"

namespace level1_testing {

inline constexpr engine::Color kLampOn{1, 0.8f, 0, 1};
inline constexpr engine::Color kLampOff{0.3f, 0.3f, 0.3f, 1};

struct GlueGunScene {
  engine::GameObject* gun_object = nullptr;
  GlueGun* gun = nullptr;
  engine::GameObject* trigger = nullptr;
  engine::GameObject* stream = nullptr;
  engine::GameObject* lamp = nullptr;
  engine::GameObject* drops = nullptr;
  engine::GameObject* key_spot = nullptr;
  engine::GameObject* key_hand = nullptr;
  engine::GameObject* sticker_spot = nullptr;
  engine::GameObject* sticker_hand = nullptr;
  engine::GameObject* tick = nullptr;

  engine::GameObject& drop(int k) const { return drops->child(static_cast<std::size_t>(k)); }
  engine::GameObject& hand(int k) const { return drop(k).child(1); }
  float glue(const engine::GameObject& target) const { return target.get<ui::Image>()->color.a; }
  // Puts the gun over a target (or far away with null); contacts follow at the next step.
  void move_gun_to(const engine::GameObject* target) const {
    gun_object->set_local_position(target ? target->world_position() : engine::Vec3{50, 0, 0});
  }
};

inline engine::GameObject& add_glue_target(engine::World& world, const std::string& name, engine::Vec3 at,
                                           engine::GameObject* parent) {
  engine::GameObject& target = world.create_object(name, parent);
  target.set_local_position(at);
  target.add<ui::Image>().color = {255, 255, 255, 0};
  target.add<physics::BoxCollider>();
  world.create_object("Glue", &target);
  world.create_object("Hand", &target);
  return target;
}

// Call inside a build.
inline GlueGunScene add_glue_gun(engine::World& world, engine::GameObject* parent = nullptr) {
  GlueGunScene s;
  s.drops = &world.create_object("Drops");
  for (int k = 0; k < 4; ++k)
    add_glue_target(world, "GlueDrop", {3.0f * k, 0, 0}, s.drops).set_active(k == 0);
  s.key_spot = &add_glue_target(world, "GlueDropKeychain", {0, 10, 0}, nullptr);
  s.key_hand = &world.create_object("HandKeychain");
  s.sticker_spot = &add_glue_target(world, "GlueDropSticker", {0, 20, 0}, nullptr);
  s.sticker_hand = &world.create_object("HandSticker");
  s.tick = &world.create_object("GlueTick");
  s.tick->set_active(false);
  s.lamp = &world.create_object("Lamp");
  s.lamp->add<ui::Image>();

  s.gun_object = &world.create_object("GlueGun", parent);
  s.gun_object->set_local_position({50, 0, 0});
  s.trigger = &world.create_object("Trigger", s.gun_object);
  add_tweens(*s.trigger, {"GlueGunButton"});
  engine::GameObject& nozzle = world.create_object("Nozzle", s.gun_object);
  s.stream = &world.create_object("Stream", &nozzle);
  add_audio(*s.gun_object, "glue.wav", true);
  s.gun_object->add<physics::BoxCollider>();
  s.gun_object->add<MyDragScript>();
  s.gun_object->add<ui::CanvasGroup>();
  add_tweens(*s.gun_object, {"Open", "Close"});
  s.gun = &s.gun_object->add<GlueGun>();
  s.gun->Light = s.lamp->ref();
  s.gun->On = kLampOn;
  s.gun->Off = kLampOff;
  s.gun->GlueGunDrops = {s.drops->ref()};
  s.gun->HandKeychain = {s.key_hand->ref()};
  s.gun->HandSticker = {s.sticker_hand->ref()};
  s.gun->Tick = s.tick->ref();
  return s;
}

}  // namespace level1_testing
