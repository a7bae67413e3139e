#include "app/players/level2_steps.h"

#include <functional>
#include <map>
#include <vector>

#include "app/players/cleaning_gestures.h"
#include "app/players/scene_reading.h"
#include "content/scene_paths.h"

namespace players::level2_play {

using engine::GameObject;
using engine::ObjectRef;
using engine::Vec2;
using engine::World;
using cleaning::kSettle;
using cleaning::take_hold;

namespace {
// A chosen painting tool comes half a second after the choice and grows in.
constexpr double kToolArrives = 1.0;
// Placed pictures are carried this far (canvas units) up or down before OK, so
// the sticker and the diamond sit apart.
constexpr float kPictureApart = 80;

const char* const kDryingBar = "Canvas/Displays/DryingProgress/Bar";

// A stroke over the pouch, in shares of its half size from its middle (y up).
using Stroke = std::vector<Vec2>;
const Stroke kPaintWave = {{-0.7f, 0.3f}, {-0.35f, 0.55f}, {0, 0.3f}, {0.35f, 0.55f}, {0.7f, 0.3f},
                           {0.35f, 0.05f}, {0, 0.3f},      {-0.35f, 0.05f}};
const Stroke kGlitterZigzag = {{-0.6f, -0.1f}, {-0.3f, -0.45f}, {0, -0.1f}, {0.3f, -0.45f}, {0.6f, -0.1f}};
const Stroke kSprayPass = {{-0.55f, -0.55f}, {0.55f, -0.55f}};

ObjectRef tool(const World& world, const std::string& name) { return found(world, scene_paths::tool(name)).ref(); }

std::vector<ObjectRef> spots(const World& world, int pouch) {
  return children_named(found(world, scene_paths::work_area(pouch, "DirtyLook/WaterSpots")), "Water");
}

void wash(World& world, FingerPlan& plan, int pouch) { cleaning::wash(plan, tool(world, "Pump"), spots(world, pouch)); }

void towel(World& world, FingerPlan& plan, int pouch) {
  cleaning::scrub(plan, centre_of(scene_paths::bottom_bar("TowelPage/Towel1")), centre_of(tool(world, "Towel")),
                  spots(world, pouch));
}

// Rows across the pouch until the dirt is off and the drier comes out; then the
// drier held until its bar is full, and a moment more for it to see so.
void brush_and_dry(World& world, FingerPlan& plan, int pouch) {
  const ObjectRef drier = tool(world, "BrushAndDrier/Drier");
  cleaning::brush(plan, tool(world, "BrushAndDrier/Brush"), found(world, scene_paths::work_area(pouch)).ref(), drier);
  wait_until_shown(plan, drier, "the drier");
  wait(plan, kSettle);
  wait_until_gone(plan, kAdOverlay, "the ad overlay to close");
  hold(plan, centre_of(drier), 0.1, [](World& w) { return bar_full(found(w, kDryingBar)); }, "the drier's bar to fill");
}

Spot on_pouch(int pouch, Vec2 share) {
  return [pouch, share](World& world) {
    const ui::Rect rect = screen_rect(found(world, scene_paths::work_area(pouch)));
    const Vec2 half = rect.size() * 0.5f;
    return rect.center() + Vec2{share.x * half.x, -share.y * half.y};
  };
}

// Carries a hand tool from where it waits along the stroke over the pouch.
void stroke(FingerPlan& plan, const std::string& tool_path, const Stroke& shares, double seconds_a_leg, int pouch) {
  wait(plan, kToolArrives);
  take_hold(plan, centre_of(scene_paths::tool(tool_path)));
  std::vector<Leg> legs;
  for (const Vec2 share : shares) legs.push_back({on_pouch(pouch, share), seconds_a_leg});
  slide_along(plan, std::move(legs));
  release(plan);
}

// The new picture waits over the pouch in its frame (its OK is the one shown):
// carried `by` canvas units up, one step bigger, then OK.
void place(FingerPlan& plan, float by) {
  wait_until(plan, [](World& w) { return shown(w, "Ok") && clickable(*shown(w, "Ok")); }, "the OK button");
  plan.then([by](World& w, FingerPlan& p) {
    const GameObject& frame = *shown(w, "Ok")->parent();
    const ObjectRef picture = frame.parent()->child(0).ref();
    press(p, centre_of(picture));
    slide(p, from_finger(p, {0, -canvas_to_pixels(w, by)}), 0.4);
    release(p);
    tap_uncovered(p, centre_of(frame.find_child("ZoomIn")->ref()));
    wait(p, 0.3);
    tap_uncovered(p, centre_of(frame.find_child("Ok")->ref()));
  });
}

struct Tool {
  const char* page;
  std::function<void(FingerPlan&, int pouch)> use;  // after the item's tap
};
const std::map<std::string, Tool>& tools() {
  static const std::map<std::string, Tool> table{
      {"PaintButton", {"PaintPage", [](FingerPlan& p, int c) { stroke(p, "PaintBottle/Paint", kPaintWave, 0.25, c); }}},
      {"GlitterButton", {"GlitterPage", [](FingerPlan& p, int c) { stroke(p, "GlitterBrush", kGlitterZigzag, 0.25, c); }}},
      {"PatternsButton", {"PatternPage", [](FingerPlan&, int) {}}},
      {"StickersButton", {"Stickers", [](FingerPlan& p, int) { place(p, kPictureApart); }}},
      {"DiamondsButton", {"Diamonds", [](FingerPlan& p, int) { place(p, -kPictureApart); }}},
      {"SprayButton", {"SprayPage", [](FingerPlan& p, int c) { stroke(p, "SprayCan/Spray", kSprayPass, 0.6, c); }}},
  };
  return table;
}

// The page's items that take a click and show no lock.
std::vector<ObjectRef> free_items(const World& world, const std::string& page) {
  std::vector<ObjectRef> out;
  for (const GameObject* item : found(world, scene_paths::bottom_bar(page)).children()) {
    const GameObject* lock = item->find_child("Lock");
    if (clickable(*item) && !(lock && lock->active_in_hierarchy())) out.push_back(item->ref());
  }
  return out;
}
}  // namespace

void prepare(World& world, FingerPlan& plan, const std::string& button, int pouch) {
  if (button == "WashButton") {
    wash(world, plan, pouch);
  } else if (button == "TowelButton") {
    towel(world, plan, pouch);
  } else {
    brush_and_dry(world, plan, pouch);
  }
}

void decorate(FingerPlan& plan, const std::string& button, int n, int pouch) {
  const Tool& use = tools().at(button);
  const std::string page = scene_paths::bottom_bar(use.page);
  wait_until_shown(plan, page, "the tool's page");
  wait(plan, kSettle);
  plan.then([&use, n, pouch](World& w, FingerPlan& p) {
    const std::vector<ObjectRef> items = free_items(w, use.page);
    tap_uncovered(p, centre_of(items.at(static_cast<std::size_t>(n) % items.size())));
    use.use(p, pouch);
  });
}

}  // namespace players::level2_play
