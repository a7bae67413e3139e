#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "game/Dampness.h"
#include "level1/AirGun.h"
#include "level1/Brush.h"
#include "level1/StopWatch.h"
#include "platform/fx/particle_system.h"
#include "platform/fx/tweens.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kRest{kToolsX, -40};
// Parts of the drier, from the middle of its picture.
constexpr Vec2 kCircleLight{116, 35};
constexpr Vec2 kLineLight{-2, 38};
constexpr Vec2 kPushButton{53, -42};
constexpr Vec2 kNozzle{-162, 34};

// The air stream: soft puffs blown out of the nozzle to the left.
fx::ParticleSystem& add_air(Scene& s, GameObject& drier) {
  auto& air = element(s, "Air", drier, kNozzle, {0, 0}).add<fx::ParticleSystem>();
  air.emission_rate = 45;
  air.lifetime = 0.55f;
  air.start_speed = 620;
  air.speed_spread = 140;
  air.direction_degrees = 180;
  air.spread_degrees = 26;
  air.start_size = 46;
  air.size_spread = 18;
  air.start_color = {0.88f, 0.95f, 1, 0.8f};
  air.seed = 11;
  return air;
}

GameObject& add_drier(Scene& s, GameObject& tool) {
  ui::Image& picture = art(s, "Drier", tool, kRest, "air_gun.svg");
  GameObject& drier = picture.object();
  audio(drier, "air.wav", true);
  draggable(*s.canvas, drier, false);
  pop_in(drier, "Open", true);
  shrink_away(drier, "Close");
  auto& gun = drier.add<AirGun>();
  gun.Air = add_air(s, drier).self<fx::ParticleSystem>();
  gun.Circle = decor(s, "Circle", drier, kCircleLight, "air_gun_circle_off.svg").self<ui::Image>();
  gun.Line = decor(s, "Line", drier, kLineLight, "air_gun_line_off.svg").self<ui::Image>();
  GameObject& button = decor(s, "Button", drier, kPushButton, "air_gun_button.svg").object();
  // Pressed in while the drier blows, out again on release.
  auto& push = button.add<fx::Tweens>();
  push.add(fx::Tween::scale("Close", {1, 1, 1}, {0.8f, 0.8f, 1}, 0.1f));
  push.add(fx::Tween::scale("Open", {0.8f, 0.8f, 1}, {1, 1, 1}, 0.15f));
  gun.Button = button.ref();
  gun.OnLight = {level1_sprite("air_gun_circle_on.svg"), level1_sprite("air_gun_line_on.svg")};
  gun.OffLight = {level1_sprite("air_gun_circle_off.svg"), level1_sprite("air_gun_line_off.svg")};
  gun.ProgressInfo = s.drier_progress->ref();
  gun.Tick = s.ticks[2]->ref();
  s.stopwatch->Drier = gun.self<AirGun>();
  // Hold the drier: the hand goes to its push button and presses.
  const Vec2 button_at = kRest + kPushButton;
  hint_tools(gesture_hint(s.world, "DrierHint", *s.hints, button_at + Vec2{40, -70}, button_at), {&drier});
  drier.set_active(false);
  return drier;
}

GameObject& add_brush(Scene& s, GameObject& tool, GameObject& drier) {
  ui::Image& picture = art(s, "Brush", tool, kRest, "brush.svg", 0.8f);
  GameObject& brush = picture.object();
  draggable(*s.canvas, brush, false);
  audio(brush, "brush.wav", true);
  pop_in(brush, "Open", true);
  shrink_away(brush, "Close");
  auto& scrubber = brush.add<Brush>();
  for (const WorkArea& area : s.areas) scrubber.Scratch.push_back(area.scratch->ref());
  scrubber.Dryer = drier.ref();
  hint_tools(gesture_hint(s.world, "BrushHint", *s.hints, kRest, kPouchAt + Vec2{60, -20}), {&brush});
  return brush;
}
}  // namespace

// Step 2's tools: the brush, and the drier that comes when the dirt is off.
void build_brush_and_drier(Scene& s) {
  GameObject& tool = element(s, "BrushAndDrier", *s.tools_layer, {0, 0}, {0, 0});
  GameObject& drier = add_drier(s, tool);
  add_brush(s, tool, drier);
  // The pouch is wet from the wash until the drier has dried it.
  auto bar = s.drier_progress->child(0).get<ui::Slider>()->self<ui::Slider>();
  for (const WorkArea& area : s.areas) {
    auto& damp = area.root->add<Dampness>();
    damp.Cover = area.wet->self<ui::Image>();
    damp.Water = area.water->ref();
    damp.Drying = bar;
    damp.Drier = drier.ref();
  }
  tool.set_active(false);
  s.tools[2] = &tool;
}

}  // namespace content::level1_parts
