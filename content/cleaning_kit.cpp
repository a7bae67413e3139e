/*
 * Builds the parts of the cleaning tools that do not depend on a level's own behaviour types; the
 * templates in the header call the mist, drop and air builders and add the level's behaviour on
 * top. Colliders, tweens and surfaces are set up here, while the moves between steps are left to
 * those behaviours. Several parts start hidden or see-through and wait to be brought out.
 */
#include "content/cleaning_kit.h"

#include "content/pouch_outline.h"
#include "content/menu_kit.h"
#include "game/ScratchProgressHandler.h"
#include "platform/physics/box_collider.h"
#include "platform/surfaces/scratch_progress.h"
#include "platform/surfaces/scratch_surface.h"

namespace content::cleaning_kit {

using engine::GameObject;
using engine::Vec2;
namespace outline = pouch_outline;

namespace {
// Goes with the step of 36 degrees in add_water_spots(): ten steps make the full 360, so change
// the two together.
constexpr int kWaterSpots = 10;
constexpr engine::Color kWaterBlue{0.55f, 0.85f, 1, 1};
// The drop is made large and set down at three tenths of its size.
constexpr float kDropTemplateScale = 3.5f;
constexpr float kScratchBrush = 55;
constexpr int kScratchWidth = 156;
constexpr int kScratchHeight = 126;
}  // namespace

// Must run before add_drop_template(), as add_pump() does, because the mist is the pump's child 0
// and the drop its child 1.
void add_mist(engine::World& world, GameObject& pump) {
  ui::Image& mist =
      scene_kit::decor(world, "Mist", pump, kPumpNozzle + Vec2{-30, 0}, level1_sprite("sparkle.svg"), 1.4f);
  // Alpha 0 keeps the mist unseen at rest; the two tweens share the name "Pump", so one name
  // stands for both the growing and the fading.
  mist.color = {0.7f, 0.9f, 1, 0};
  auto& puff = mist.object().add<fx::Tweens>();
  puff.add(fx::Tween::scale("Pump", {0.3f, 0.3f, 1}, {1.3f, 1.3f, 1}, 0.35f));
  puff.add(fx::Tween::fade("Pump", 0.9f, 0, 0.35f));
}

GameObject& add_drop_template(engine::World& world, GameObject& pump) {
  GameObject& drop =
      scene_kit::decor(world, "WaterDrop", pump, {0, 0}, level1_sprite("water_drop.svg"), kDropTemplateScale).object();
  drop.set_tag("WaterDrop");
  // The box is scaled with the picture: 70 x 90 times 3.5 gives 245 x 315.
  drop.add<physics::BoxCollider>(Vec2{70, 90} * kDropTemplateScale);
  drop.set_active(false);
  return drop;
}

// The tool and its picture have "Open" and "Close" tweens of their own, so the look can be changed
// with a pop while the tool itself stays out.
TowelTool add_towel(engine::World& world, GameObject& canvas, GameObject& layer, Vec2 at) {
  GameObject& tool = menu_kit::element(world, "Towel", layer, at, {260, 220});
  scene_kit::audio(tool, "wipe.wav", false);
  tool.add<physics::BoxCollider>(Vec2{150, 110});
  scene_kit::draggable(canvas, tool, false);
  scene_kit::pop_in(tool, "Open", true);
  scene_kit::shrink_away(tool, "Close");
  ui::Image& picture = scene_kit::art(world, "Picture", tool, {0, 0}, level1_sprite("towel0.svg"));
  scene_kit::pop_in(picture.object(), "Open", false, 0.25f);
  scene_kit::shrink_away(picture.object(), "Close", 0.2f);
  return {tool, picture};
}

GameObject& add_water_spots(engine::World& world, GameObject& parent, int pouch) {
  GameObject& water = menu_kit::element(world, "WaterSpots", parent, {0, 0}, outline::kPouchSize);
  for (int k = 0; k < kWaterSpots; ++k) {
    // Even spots use 0.36 and odd ones 0.7, which staggers them: spot 0 is at 18 degrees with
    // 0.36, spot 1 at 54 with 0.7, and spot 9 at 342 with 0.7.
    const float share = k % 2 == 0 ? 0.36f : 0.7f;
    const Vec2 at = outline::toward_edge(pouch, 18.0f + 36.0f * static_cast<float>(k), share);
    GameObject& spot = menu_kit::element(world, "Water", water, at, {90, 90});
    spot.add<physics::BoxCollider>(Vec2{70, 70});
    ui::Image& marker = scene_kit::decor(world, "Marker", spot, {0, 0}, level1_sprite("glue_spot.svg"), 0.75f);
    marker.color = kWaterBlue;
    scene_kit::pulse(marker.object(), 0.15f, 1.5f);
    scene_kit::hint_hand(world, "Hand", marker.object(), {0, 0});
    if (k > 0) spot.set_active(false);
  }
  // The pump shows the spots when it comes out.
  water.set_active(false);
  return water;
}

// The shape is made at kPouchSize, so `layer` should have that size for the outline to fit its
// picture.
void scratch_off_under_brush(ui::Image& layer, int pouch) {
  auto& surface = layer.object().add<surfaces::ScratchSurface>();
  surface.brush_radius = kScratchBrush;
  surface.set_resolution(kScratchWidth, kScratchHeight);
  surface.set_shape(outline::outline_shape(pouch, outline::kPouchSize));
  layer.object().add<surfaces::ScratchProgress>();
  layer.object().add<ScratchProgressHandler>();
}

fx::ParticleSystem& add_air(engine::World& world, GameObject& drier) {
  auto& air = menu_kit::element(world, "Air", drier, kDrierNozzle, {0, 0}).add<fx::ParticleSystem>();
  // 45 puffs a second living 0.55 s keep about 25 in the air, and at a speed of 620 a puff gets
  // some 340 units from the nozzle.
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

}  // namespace content::cleaning_kit
