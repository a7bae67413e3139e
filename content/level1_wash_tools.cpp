#include "content/cleaning_kit.h"
#include "content/level1_aimed_hint.h"
#include "content/level1_parts.h"
#include "game/MyDragScript.h"
#include "level1/Cleaner.h"
#include "platform/engine/checked.h"
#include "platform/physics/box_collider.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
// The bottle waters where the player sees its nozzle: a spot counts once the tip
// comes within this reach of the spot's edge, across or up and down (about 30
// pixels at 1280x720), so a finger need not put the nozzle dead on it.
constexpr float kNozzleReach = 45;

void water_at_nozzle(GameObject& pump) {
  auto& tip = pump.require<physics::BoxCollider>();
  tip.set_offset(cleaning_kit::kPumpNozzle);
  tip.set_size({2 * kNozzleReach, 2 * kNozzleReach});
}

// A spot is left to water while it still takes a drop (its collider goes once it has).
bool still_dry(const GameObject& spot) { return spot.get<physics::BoxCollider>() != nullptr; }

// The spots' own hands would say "tap here"; the hint carries the bottle instead.
void carry_bottle_hint(Scene& s, GameObject& pump) {
  const WorkArea& area = engine::content_at(s.areas, s.pouch, "work areas");
  std::vector<engine::ObjectRef> spots;
  for (GameObject* spot : area.water->children()) {
    spot->child(0).find_child("Hand")->set_active(false);
    spots.push_back(spot->ref());
  }
  aimed_hint(s, "WashHint", pump, "water_pump.svg", cleaning_kit::kPumpNozzle, std::move(spots), still_dry);
}
}  // namespace

// Step 0's water pump: dragged over the spots, it leaves a drop on each.
void build_wash_tools(Scene& s) {
  auto& cleaner = cleaning_kit::add_pump<Cleaner>(s.world, *s.canvas, *s.tools_layer, {kToolsX, -40});
  for (const WorkArea& area : s.areas) cleaner.Water.push_back(area.water->ref());
  cleaner.Tick = s.ticks[0]->ref();
  cleaner.Clip = sound_clip("spray.wav");
  water_at_nozzle(cleaner.object());
  // Left where the finger lifts, the bottle would stand over the pouch and hide the
  // spot that comes next; it glides back to its place beside the pouch instead.
  cleaner.object().require<MyDragScript>().Position = OnUpPosition::StartPosition;
  carry_bottle_hint(s, cleaner.object());
  cleaner.object().set_active(false);
  s.tools[0] = &cleaner.object();
}

}  // namespace content::level1_parts
