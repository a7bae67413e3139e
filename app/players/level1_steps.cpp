#include "app/players/level1_steps.h"

#include <functional>
#include <map>
#include <vector>

#include "app/players/cleaning_gestures.h"
#include "app/players/scene_reading.h"
#include "content/scene_paths.h"

namespace players::level1_play {

using engine::GameObject;
using engine::ObjectRef;
using engine::Vec2;
using engine::World;
using cleaning::kSettle;
using cleaning::take_hold;

namespace {
constexpr float kDrierOverPouch = 380;  // the drier is carried this far left, over the pouch
constexpr float kDrierWave = 60;
constexpr double kDrierWaveSeconds = 0.5;
constexpr float kCutterHandle = 80;     // held this far above the cutter's middle
constexpr double kDotSeconds = 0.05;

// The scene's objects the player looks at (canvas paths).
const char* const kTowelChoice = "Canvas/Displays/TowelBar/Towel1";  // the second towel is free
const char* const kCuttingArea = "Canvas/Workbench/Fabric";
const char* const kPressBar = "Canvas/Displays/PressProgress/Bar/Frame";

using Play = std::function<void(World&, FingerPlan&, const Choice&)>;

GameObject& tool(const World& world, const std::string& name) { return found(world, scene_paths::tool(name)); }
ObjectRef tool_ref(const World& world, const std::string& name) { return tool(world, name).ref(); }

// The chosen pouch's work area, and a panel or object in it.
GameObject& work_area(const World& world, const Choice& c, const std::string& part) {
  return found(world, scene_paths::work_area(c.pouch, part));
}

std::vector<ObjectRef> water_spots(const World& world, const Choice& c) {
  return children_named(work_area(world, c, "WashPanel/WaterSpots"), "Water");
}

void wash(World& world, FingerPlan& plan, const Choice& c) {
  cleaning::wash(plan, tool_ref(world, "Pump"), water_spots(world, c));
}

void towel(World& world, FingerPlan& plan, const Choice& c) {
  cleaning::scrub(plan, centre_of(kTowelChoice), centre_of(tool(world, "Towel").find_child("Picture")->ref()),
                  water_spots(world, c));
}

// Holds the drier down over the pouch, waving it a little, until its bar is full.
void dry(World& world, FingerPlan& plan, const Choice& c) {
  const ObjectRef drier = tool_ref(world, "BrushAndDrier/Drier");
  const ObjectRef bar = work_area(world, c, "BrushPanel/DryingProgress/Bar").ref();
  wait_until_shown(plan, drier, "the drier");
  take_hold(plan, centre_of(drier));
  plan.then([bar](World& w, FingerPlan& p) {
    slide(p, from_finger(p, {-canvas_to_pixels(w, kDrierOverPouch), 0}), 0.5);
    p.then([bar](World& again, FingerPlan& later) {
      const float wave = canvas_to_pixels(again, kDrierWave);
      repeat_until(again, later, [bar](World&) { return bar_full(*bar); }, "the drier's bar to fill",
                   [wave](World&, FingerPlan& each, int) {
                     slide_along(each, {{from_finger(each, {0, -wave}), kDrierWaveSeconds},
                                        {from_finger(each, {0, wave}), kDrierWaveSeconds}});
                   });
    });
    wait(p, 0.05);
    release(p);
  });
}

void brush_and_dry(World& world, FingerPlan& plan, const Choice& c) {
  cleaning::brush(plan, tool_ref(world, "BrushAndDrier/Brush"), work_area(world, c, "BrushPanel/Dirt/DirtLayer").ref(),
                  tool_ref(world, "BrushAndDrier/Drier"));
  dry(world, plan, c);
}

// The glue still to lay in this pass: the sticker's spot, the keychain's, or the four drops.
std::vector<ObjectRef> glue_targets(const World& world, const Choice& c) {
  if (work_area(world, c, "StickerPanel").active_self())
    return {work_area(world, c, "StickerPanel/GlueDropSticker").ref()};
  if (work_area(world, c, "KeyChainPanel").active_self())
    return {work_area(world, c, "KeyChainPanel/GlueDropKeychain").ref()};
  return children_named(work_area(world, c, "GluePanel/GlueDrops"), "GlueDrop");
}

void glue(World& world, FingerPlan& plan, const Choice& c) {
  const ObjectRef gun = tool_ref(world, "GlueGun");
  take_hold(plan, centre_of(gun));
  for (const ObjectRef& target : glue_targets(world, c)) {
    wait_until_shown(plan, target, "glue to lay");
    carry(plan, hotspot_of(gun), centre_of(target), 0.35);
    wait_until(plan, [target](World&) { return collider_gone(target); }, "the glue to fill");
  }
  release(plan);
}

// The start mark, then the dots of both halves of the line, in order.
std::vector<ObjectRef> cutting_marks(const World& world) {
  const GameObject& area = found(world, kCuttingArea);
  std::vector<ObjectRef> marks{area.find_child("LineA")->find_child("StartPoint")->ref()};
  for (const char* half : {"LineA", "LineB"})
    for (const ObjectRef& dot : children_named(*area.find_child(half), "Dot")) marks.push_back(dot);
  return marks;
}

// The fabric onto the mat, then the cutter's blade along the dotted line.
void cut(World& world, FingerPlan& plan, const Choice&) {
  wait(plan, kSettle);
  wait_until_gone(plan, kAdOverlay, "the ad overlay to close");
  drag(plan, centre_of(tool_ref(world, "CutTool/FabricPiece")),
       centre_of(found(world, kCuttingArea).find_child("CutFabric")->ref()), 0.6);
  const ObjectRef cutter = tool_ref(world, "CutTool/Cutter");
  wait_until_shown(plan, cutter, "the cutter");
  wait(plan, kSettle);
  press(plan, [cutter](World& w) { return centre(*cutter) - Vec2{0, canvas_to_pixels(w, kCutterHandle)}; });
  const Spot blade = point_of(cutter->find_child("Blade")->ref(), {});
  std::vector<Leg> line;
  for (const ObjectRef& mark : cutting_marks(world))
    line.push_back({carried(plan, blade, centre_of(mark)), line.empty() ? 0.6 : kDotSeconds});
  slide_along(plan, std::move(line));
  release(plan);
}

// The design's keychain or sticker carried onto its glued spot, then pressed on
// there until the press's bar is full.
void attach(World& world, FingerPlan& plan, const std::string& item_path, const std::string& spot_path) {
  const ObjectRef item = found(world, item_path).ref();
  const ObjectRef spot = found(world, spot_path).ref();
  wait_until_shown(plan, item, "the item to attach");
  take_hold(plan, centre_of(item));
  carry(plan, centre_of(item), centre_of(spot), 0.7);
  release(plan);
  hold(plan, centre_of(spot), 0.1, [](World& w) { return bar_full(found(w, kPressBar)); }, "the press to fill");
}

void keychain(World& world, FingerPlan& plan, const Choice& c) {
  attach(world, plan, scene_paths::tool("KeyChains/KeyChain" + std::to_string(c.design)),
         scene_paths::work_area(c.pouch, "KeyChainPanel/KeyChainDefault"));
}

void sticker(World& world, FingerPlan& plan, const Choice& c) {
  attach(world, plan, scene_paths::tool("Stickers/Sticker" + std::to_string(c.design)),
         scene_paths::work_area(c.pouch, "StickerPanel/StickerDefault"));
}

// By the name of the step's button in the left menu.
const std::map<std::string, Play>& plays() {
  static const std::map<std::string, Play> table{
      {"Wash", wash}, {"Towel", towel},       {"Dry", brush_and_dry}, {"Glue", glue},
      {"Cut", cut},   {"KeyChain", keychain}, {"Sticker", sticker},
  };
  return table;
}
}  // namespace

bool play_step(World& world, FingerPlan& plan, const std::string& button, const Choice& choice) {
  const auto it = plays().find(button);
  if (it == plays().end()) return false;
  it->second(world, plan, choice);
  return true;
}

}  // namespace players::level1_play
