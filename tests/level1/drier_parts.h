// The drier as the brush leaves it, for the tests of drying: the drier with its
// air sound, drag behaviour and tweens, the air stream, two lights, the push button,
// the progress display (whose child 0 has the slider) and the tick.
#pragma once

#include <string>

#include "game/MyDragScript.h"
#include "level1/AirGun.h"
#include "tests/level1/level1_world.h"

namespace level1_testing {

inline ui::Sprite light(const std::string& name) { return {name + ".svg", {40, 40}}; }

struct DrierParts {
  engine::GameObject *drier = nullptr, *button = nullptr, *info = nullptr, *tick = nullptr;
  fx::ParticleSystem* air = nullptr;
  ui::Image *circle = nullptr, *line = nullptr;
  ui::Slider* slider = nullptr;
  AirGun* gun = nullptr;
};

// Call inside a build.
inline DrierParts add_drier(Level1World& h) {
  DrierParts d;
  d.drier = &h.object("Drier");
  add_audio(*d.drier, "air.wav", true);
  d.drier->add<MyDragScript>();
  add_tweens(*d.drier, {"Close"});
  d.air = &h.object("Air", d.drier).add<fx::ParticleSystem>();
  d.circle = &h.object("Circle", d.drier).add<ui::Image>();
  d.line = &h.object("Line", d.drier).add<ui::Image>();
  d.button = &h.object("Button", d.drier);
  add_tweens(*d.button, {"Open", "Close"});
  d.info = &h.object("ProgressInfo");
  add_tweens(*d.info, {"Close"});
  d.slider = &h.object("Slider", d.info).add<ui::Slider>();
  d.info->set_active(false);
  d.tick = &h.object("DryTick");
  d.tick->set_active(false);
  d.gun = &d.drier->add<AirGun>();
  d.gun->Air = d.air->self<fx::ParticleSystem>();
  d.gun->Circle = d.circle->self<ui::Image>();
  d.gun->Line = d.line->self<ui::Image>();
  d.gun->Button = d.button->ref();
  d.gun->OnLight = {light("circle-on"), light("line-on")};
  d.gun->OffLight = {light("circle-off"), light("line-off")};
  d.gun->ProgressInfo = d.info->ref();
  d.gun->Tick = d.tick->ref();
  return d;
}

}  // namespace level1_testing
