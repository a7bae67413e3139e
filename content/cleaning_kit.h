// What both levels' cleaning steps build alike: the water pump and the water spots
// it brings out around the pouch one by one, the towel, the brush and the dirt it
// scratches off, and the drier with its air stream, lights and push button.
#pragma once

#include "content/level1_art.h"
#include "content/scene_kit.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/particle_system.h"
#include "platform/fx/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"

namespace content::cleaning_kit {

// The spray bottle's nozzle tip, from the middle of its picture.
inline constexpr engine::Vec2 kPumpNozzle{-114, 120};
// Parts of the drier, from the middle of its picture.
inline constexpr engine::Vec2 kCircleLight{116, 35};
inline constexpr engine::Vec2 kLineLight{-2, 38};
inline constexpr engine::Vec2 kPushButton{53, -42};
inline constexpr engine::Vec2 kDrierNozzle{-162, 34};

// The pump's child 0: the mist that puffs from the nozzle at each spot ("Pump").
void add_mist(engine::World& world, engine::GameObject& pump);
// The pump's child 1: the drop it leaves on a spot, a template kept hidden out of play.
engine::GameObject& add_drop_template(engine::World& world, engine::GameObject& pump);

// The water pump at `at` in `layer`, kept on `canvas`, taking the spots at its
// nozzle, with its mist and drop, and the level's pump behaviour `Cleaner` on it,
// which the caller points at the spots.
template <class Cleaner>
Cleaner& add_pump(engine::World& world, engine::GameObject& canvas, engine::GameObject& layer, engine::Vec2 at) {
  engine::GameObject& pump = scene_kit::art(world, "Pump", layer, at, level1_sprite("water_pump.svg")).object();
  scene_kit::audio(pump, "spray.wav", false);
  pump.add<physics::BoxCollider>(engine::Vec2{56, 56}, kPumpNozzle);
  scene_kit::draggable(canvas, pump, false);
  scene_kit::pop_in(pump, "Open", true);
  scene_kit::shrink_away(pump, "Close");
  add_mist(world, pump);
  engine::GameObject& drop = add_drop_template(world, pump);
  auto& cleaner = pump.add<Cleaner>();
  cleaner.Drop = drop.ref();
  return cleaner;
}

struct TowelTool {
  engine::GameObject& tool;
  ui::Image& picture;  // child 0, the chosen towel's look
};
// "Towel" at `at` in `layer`, wiping what it is rubbed over, kept on `canvas`.
TowelTool add_towel(engine::World& world, engine::GameObject& canvas, engine::GameObject& layer, engine::Vec2 at);

// "WaterSpots" in `parent`, hidden: ten spots along the pouch's edge, of which
// only the first shows until the spot before it is washed.
engine::GameObject& add_water_spots(engine::World& world, engine::GameObject& parent, int pouch);

// The pouch's dirt `layer` scratches off under the brush, within the outline of
// pouch shape `pouch`, and tells how much of it has gone.
void scratch_off_under_brush(ui::Image& layer, int pouch);

// The brush at `at` in `tool`, scrubbing while held and kept on `canvas`, with the
// level's brush behaviour `Scrubber` on it, which the caller points at the dirt.
template <class Scrubber>
Scrubber& add_brush(engine::World& world, engine::GameObject& canvas, engine::GameObject& tool, engine::Vec2 at) {
  engine::GameObject& brush = scene_kit::art(world, "Brush", tool, at, level1_sprite("brush.svg"), 0.8f).object();
  scene_kit::draggable(canvas, brush, false);
  scene_kit::audio(brush, "brush.wav", true);
  scene_kit::pop_in(brush, "Open", true);
  scene_kit::shrink_away(brush, "Close");
  return brush.add<Scrubber>();
}

// The air stream: soft puffs blown out of the drier's nozzle to the left.
fx::ParticleSystem& add_air(engine::World& world, engine::GameObject& drier);

// The drier at `at` in `tool`, blowing while held and kept on `canvas`, and the
// level's drier behaviour `Gun` on it, given the stream, the lights and the push
// button, which sinks in while the drier blows and comes out again on release.
template <class Gun>
Gun& add_drier(engine::World& world, engine::GameObject& canvas, engine::GameObject& tool, engine::Vec2 at) {
  engine::GameObject& drier = scene_kit::art(world, "Drier", tool, at, level1_sprite("air_gun.svg")).object();
  scene_kit::audio(drier, "air.wav", true);
  scene_kit::draggable(canvas, drier, false);
  scene_kit::pop_in(drier, "Open", true);
  scene_kit::shrink_away(drier, "Close");
  auto& gun = drier.add<Gun>();
  gun.Air = add_air(world, drier).self<fx::ParticleSystem>();
  gun.Circle = scene_kit::decor(world, "Circle", drier, kCircleLight, level1_sprite("air_gun_circle_off.svg"))
                   .self<ui::Image>();
  gun.Line =
      scene_kit::decor(world, "Line", drier, kLineLight, level1_sprite("air_gun_line_off.svg")).self<ui::Image>();
  engine::GameObject& button =
      scene_kit::decor(world, "Button", drier, kPushButton, level1_sprite("air_gun_button.svg")).object();
  auto& push = button.add<fx::Tweens>();
  push.add(fx::Tween::scale("Close", {1, 1, 1}, {0.8f, 0.8f, 1}, 0.1f));
  push.add(fx::Tween::scale("Open", {0.8f, 0.8f, 1}, {1, 1, 1}, 0.15f));
  gun.Button = button.ref();
  gun.OnLight = {level1_sprite("air_gun_circle_on.svg"), level1_sprite("air_gun_line_on.svg")};
  gun.OffLight = {level1_sprite("air_gun_circle_off.svg"), level1_sprite("air_gun_line_off.svg")};
  return gun;
}

}  // namespace content::cleaning_kit
