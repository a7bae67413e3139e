#include "app/level1_tool_play.h"

#include <vector>

#include "level1/AirGun.h"
#include "level1/LeftMenuButtons.h"
#include "level1/Press.h"
#include "game/LevelKit.h"
#include "level1/Towel.h"
#include "platform/desktop/script_player.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace app::level1_play {

using engine::GameObject;
using engine::ObjectRef;
using engine::Vec2;
using engine::World;

namespace {
// A tool pops in for a moment after it is shown.
constexpr double kSettle = 0.5;
constexpr int kWaterSpots = 10;
// Scrubbing: the towel swings this far either side of a drop, a swing a tenth of a second.
constexpr float kScrubReach = 135;
constexpr double kScrubSwing = 0.1;
// Brushing: rows this far apart (the brush is 55 units round), each crossed in this time.
constexpr float kBrushRow = 50;
constexpr double kBrushRowSeconds = 0.3;
constexpr float kDrierOverPouch = 380;  // the drier is carried this far left, over the pouch
constexpr float kCutterHandle = 80;      // held this far above the cutter's middle
constexpr double kDotSeconds = 0.05;
const char* const kAdOverlay = "AdsManager/AdCanvas";

LeftMenuButtons& menu() { return *LeftMenuButtons::Instance; }
GameObject& work_area() { return *engine::content_at(menu().Cases, level_kit::pouch_number(menu().world()), "Cases"); }
GameObject& tool(int step) { return *engine::content_at(menu().Tools, step, "Tools"); }

bool shown(const ObjectRef& o) { return o && o->active_in_hierarchy(); }

float canvas_to_pixels(const World& world, float units) {
  return units * static_cast<float>(world.screen().height) / ui::Canvas::kReference.y;
}

Vec2 world_to_screen(const GameObject& o, Vec2 local) {
  return o.world().screen().world_to_screen(o.world_matrix().transform_point({local.x, local.y, 0}).xy());
}

// Where a tool touches things: its box collider's middle, on screen.
Vec2 hotspot(const GameObject& o) {
  const auto* box = o.get<physics::BoxCollider>();
  return world_to_screen(o, box ? box->offset() : Vec2{});
}

FingerPlan::Point centre_of(ObjectRef o) {
  return [o](World&) { return desktop::object_centre(*o); };
}

// The finger point that brings `part` (a point of the carried tool) onto `target`.
FingerPlan::Point carry_onto(FingerPlan& plan, std::function<Vec2()> part, FingerPlan::Point target) {
  return [&plan, part = std::move(part), target = std::move(target)](World& world) {
    return plan.finger() + (target(world) - part());
  };
}

FingerPlan::Point offset_from_finger(FingerPlan& plan, Vec2 by) {
  return [&plan, by](World&) { return plan.finger() + by; };
}

void wait_until_shown(FingerPlan& plan, ObjectRef o, const std::string& what) {
  plan.wait_until([o](World&) { return shown(o); }, what);
}

// Takes hold of the tool once it has popped in and no ad covers the screen.
void take_hold(FingerPlan& plan, ObjectRef at) {
  plan.wait(kSettle);
  plan.wait_until([](World& world) { return !ad_overlay_up(world); }, "the ad overlay to close");
  plan.press(centre_of(at));
}

void wash_spot(FingerPlan& plan, ObjectRef pump, ObjectRef spot) {
  wait_until_shown(plan, spot, "water spot");
  plan.slide(carry_onto(plan, [pump] { return hotspot(*pump); }, centre_of(spot)), 0.25);
  plan.wait_until([spot](World&) { return !spot || !spot->get<physics::BoxCollider>(); }, "the spot to be washed");
}

// Swings the towel across the drop until the drop and its spot are gone.
void scrub(World& world, FingerPlan& plan, ObjectRef spot) {
  if (!spot) return;
  const Vec2 drop = desktop::object_centre(*spot);
  const float reach = canvas_to_pixels(world, kScrubReach);
  plan.slide([drop, reach](World&) { return drop + Vec2{reach, 0}; }, kScrubSwing);
  plan.slide([drop, reach](World&) { return drop - Vec2{reach, 0}; }, kScrubSwing);
  plan.then([spot](World& w, FingerPlan& p) { scrub(w, p, spot); });
}

GameObject& dirt_layer() { return *work_area().child(1).find_child("Dirt")->children().front(); }
GameObject& drier() { return *tool(2).find_child("Drier"); }

// Rows across the dirt, left to right and back, shifted by `offset` rows each pass.
void brush_pass(World& world, FingerPlan& plan, int pass) {
  const ui::Rect area = dirt_layer().get<ui::RectTransform>()->screen_rect();
  const float row = canvas_to_pixels(world, kBrushRow);
  const float margin = row;
  bool rightwards = true;
  for (float y = area.min.y + row * (pass % 2 == 0 ? 0.5f : 1.0f); y < area.max.y + row; y += row) {
    const Vec2 start{rightwards ? area.min.x - margin : area.max.x + margin, y};
    const Vec2 end{rightwards ? area.max.x + margin : area.min.x - margin, y};
    plan.slide([start](World&) { return start; }, 0.06);
    plan.slide([end](World&) { return end; }, kBrushRowSeconds);
    rightwards = !rightwards;
  }
  plan.then([pass](World& w, FingerPlan& p) {
    if (!drier().active_in_hierarchy()) brush_pass(w, p, pass + 1);
  });
}

bool drier_done() {
  const AirGun& gun = *drier().get<AirGun>();
  return gun.ProgressInfo->child(0).get<ui::Slider>()->value() >= 1;
}

// Holds the drier down, waving it a little over the pouch, until the bar is full.
void blow(World& world, FingerPlan& plan) {
  if (drier_done()) return;
  const float wave = canvas_to_pixels(world, 60);
  plan.slide(offset_from_finger(plan, {0, -wave}), 0.5);
  plan.slide(offset_from_finger(plan, {0, wave}), 0.5);
  plan.then(blow);
}

void dry(FingerPlan& plan) {
  const ObjectRef gun = drier().ref();
  wait_until_shown(plan, gun, "the drier");
  take_hold(plan, gun);
  plan.then([](World& w, FingerPlan& p) {
    p.slide(offset_from_finger(p, {-canvas_to_pixels(w, kDrierOverPouch), 0}), 0.5);
    p.then(blow);
    p.wait(0.05);
    p.release();
  });
}

// The glue still to lay in this pass: the sticker's spot, the keychain's, or the four drops.
std::vector<ObjectRef> glue_targets() {
  GameObject& area = work_area();
  if (area.child(4).active_self()) return {area.child(4).find_child("GlueDropSticker")->ref()};
  if (area.child(3).active_self()) return {area.child(3).find_child("GlueDropKeychain")->ref()};
  std::vector<ObjectRef> drops;
  for (GameObject* drop : area.child(2).find_child("GlueDrops")->children()) drops.push_back(drop->ref());
  return drops;
}

bool glue_full(const ObjectRef& target) {
  const auto* box = target->get<physics::BoxCollider>();
  return !box || !box->enabled();
}

void follow_line(FingerPlan& plan, ObjectRef blade, std::vector<ObjectRef> marks) {
  for (std::size_t n = 0; n < marks.size(); ++n)
    plan.slide(carry_onto(plan, [blade] { return world_to_screen(*blade, {}); }, centre_of(marks[n])),
               n == 0 ? 0.6 : kDotSeconds);
}

std::vector<ObjectRef> cutting_marks(GameObject& area) {
  std::vector<ObjectRef> marks{area.child(1).find_child("StartPoint")->ref()};
  for (std::size_t part = 1; part <= 2; ++part)
    for (GameObject* o : area.child(part).children())
      if (o->name() == "Dot") marks.push_back(o->ref());
  return marks;
}

// Done once the bar is full; the press goes away a second later.
bool pressed_on(const GameObject& spot) {
  const Press* press = spot.get<Press>();
  return !press || press->Slide->value() >= 1;
}
}  // namespace

bool ad_overlay_up(const World& world) {
  const GameObject* overlay = world.find(kAdOverlay);
  return overlay && overlay->active_in_hierarchy();
}

void tap(FingerPlan& plan, ObjectRef target) {
  plan.wait_until([](World& world) { return !ad_overlay_up(world); }, "the ad overlay to close");
  plan.press(centre_of(target));
  plan.release();
}

void wash(World&, FingerPlan& plan) {
  const ObjectRef pump = tool(0).ref();
  take_hold(plan, pump);
  GameObject& spots = *work_area().child(0).find_child("WaterSpots");
  for (int k = 0; k < kWaterSpots; ++k) wash_spot(plan, pump, spots.child(static_cast<std::size_t>(k)).ref());
  plan.release();
}

void towel(World&, FingerPlan& plan) {
  // A look at the towels first: the second one is free.
  plan.wait(kSettle);
  tap(plan, tool(1).find<::Towel>()->BottomBar->find_child("Towel1")->ref());
  plan.wait(0.6);
  take_hold(plan, tool(1).child(0).ref());
  for (GameObject* spot : work_area().child(0).find_child("WaterSpots")->children()) {
    // A drop may have gone already, wiped with a neighbour.
    plan.then([ref = spot->ref()](World& w, FingerPlan& p) {
      if (!ref) return;
      p.slide(centre_of(ref), 0.2);
      scrub(w, p, ref);
    });
  }
  plan.release();
}

void brush_and_dry(World&, FingerPlan& plan) {
  take_hold(plan, tool(2).find_child("Brush")->ref());
  plan.then([](World& w, FingerPlan& p) { brush_pass(w, p, 0); });
  plan.release();
  dry(plan);
}

void glue(World&, FingerPlan& plan) {
  const ObjectRef gun = tool(3).ref();
  take_hold(plan, gun);
  for (const ObjectRef& target : glue_targets()) {
    wait_until_shown(plan, target, "glue to lay");
    plan.slide(carry_onto(plan, [gun] { return hotspot(*gun); }, centre_of(target)), 0.35);
    plan.wait_until([target](World&) { return glue_full(target); }, "the glue to fill");
  }
  plan.release();
}

void cut(World&, FingerPlan& plan) {
  GameObject& area = *menu().Fabric;
  const ObjectRef piece = tool(4).child(0).ref();
  take_hold(plan, piece);
  plan.slide(centre_of(area.child(0).ref()), 0.6);
  plan.release();
  const ObjectRef cutter = tool(4).child(1).ref();
  wait_until_shown(plan, cutter, "the cutter");
  plan.wait(kSettle);
  plan.press([cutter](World& w) {
    return desktop::object_centre(*cutter) - Vec2{0, canvas_to_pixels(w, kCutterHandle)};
  });
  follow_line(plan, cutter->child(0).ref(), cutting_marks(area));
  plan.release();
}

void attach(World&, FingerPlan& plan, int step) {
  const ObjectRef item = tool(step).child(static_cast<std::size_t>(level_kit::level_number(menu().world()))).ref();
  const ObjectRef spot =
      work_area().child(step == 5 ? 3 : 4).find_child(step == 5 ? "KeyChainDefault" : "StickerDefault")->ref();
  wait_until_shown(plan, item, "the item to attach");
  take_hold(plan, item);
  plan.slide(carry_onto(plan, [item] { return desktop::object_centre(*item); }, centre_of(spot)), 0.7);
  plan.release();
  // Pressed on where it now hangs or lies, until the press is done.
  plan.press(centre_of(spot));
  plan.wait_until([spot](World&) { return pressed_on(*spot); }, "the press to fill");
  plan.wait(0.1);
  plan.release();
}

}  // namespace app::level1_play
