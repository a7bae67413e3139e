#include "content/cleaning_kit.h"
#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "game/Dampness.h"
#include "level1/AirGun.h"
#include "level1/Brush.h"
#include "level1/StopWatch.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kRest{kToolsX, -40};
// The bristles, from the middle of the brush's picture as the level sets it (at 0.8).
constexpr Vec2 kBristles{0, -38};

GameObject& add_drier(Scene& s, GameObject& tool) {
  auto& gun = cleaning_kit::add_drier<AirGun>(s.world, *s.canvas, tool, kRest);
  GameObject& drier = gun.object();
  gun.ProgressInfo = s.drier_progress->ref();
  gun.Tick = s.ticks[2]->ref();
  s.stopwatch->Drier = gun.self<AirGun>();
  // Hold the drier: the hand goes to its push button and presses.
  const Vec2 button_at = kRest + cleaning_kit::kPushButton;
  hint_tools(gesture_hint(s.world, "DrierHint", *s.hints, button_at + Vec2{40, -70}, button_at), {&drier});
  drier.set_active(false);
  return drier;
}

GameObject& add_brush(Scene& s, GameObject& tool, GameObject& drier) {
  auto& scrubber = cleaning_kit::add_brush<Brush>(s.world, *s.canvas, tool, kRest);
  GameObject& brush = scrubber.object();
  for (const WorkArea& area : s.areas) scrubber.Scratch.push_back(area.scratch->ref());
  scrubber.Dryer = drier.ref();
  scrubber.Bristles = kBristles;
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
