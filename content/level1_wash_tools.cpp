#include "content/level1_parts.h"
#include "level1/Cleaner.h"
#include "platform/fx/tweens.h"
#include "platform/physics/box_collider.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
// The spray bottle's nozzle tip, from the middle of its picture.
constexpr Vec2 kNozzle{-114, 120};
// The drop is made large and set down at three tenths of its size.
constexpr float kDropTemplateScale = 3.5f;

// Child 0: the mist that puffs from the nozzle at each spot ("Pump").
void add_mist(Scene& s, GameObject& pump) {
  ui::Image& mist = decor(s, "Mist", pump, kNozzle + Vec2{-30, 0}, "sparkle.svg", 1.4f);
  mist.color = {0.7f, 0.9f, 1, 0};
  auto& tweens = mist.object().add<fx::Tweens>();
  tweens.add(fx::Tween::scale("Pump", {0.3f, 0.3f, 1}, {1.3f, 1.3f, 1}, 0.35f));
  tweens.add(fx::Tween::fade("Pump", 0.9f, 0, 0.35f));
}

// Child 1: the drop template, kept hidden out of play.
GameObject& add_drop_template(Scene& s, GameObject& pump) {
  GameObject& drop = decor(s, "WaterDrop", pump, {0, 0}, "water_drop.svg", kDropTemplateScale).object();
  drop.set_tag("WaterDrop");
  drop.add<physics::BoxCollider>(Vec2{70, 90} * kDropTemplateScale);
  drop.set_active(false);
  return drop;
}
}  // namespace

// Step 0's water pump: dragged over the spots, it leaves a drop on each.
void build_wash_tools(Scene& s) {
  ui::Image& picture = art(s, "Pump", *s.tools_layer, {kToolsX, -40}, "water_pump.svg");
  GameObject& pump = picture.object();
  audio(pump, "spray.wav", false);
  pump.add<physics::BoxCollider>(Vec2{56, 56}, kNozzle);
  draggable(*s.canvas, pump, false);
  pop_in(pump, "Open", true);
  shrink_away(pump, "Close");
  add_mist(s, pump);
  auto& cleaner = pump.add<Cleaner>();
  cleaner.Drop = add_drop_template(s, pump).ref();
  for (const WorkArea& area : s.areas) cleaner.Water.push_back(area.water->ref());
  cleaner.Tick = s.ticks[0]->ref();
  cleaner.Clip = sound_clip("spray.wav");
  pump.set_active(false);
  s.tools[0] = &pump;
}

}  // namespace content::level1_parts
