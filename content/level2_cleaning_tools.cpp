#include <string>

#include "content/cleaning_kit.h"
#include "content/level1_art.h"
#include "content/level2_parts.h"
#include "content/sound_clips.h"
#include "level2/AirGunLevel2.h"
#include "level2/Level2Brush.h"
#include "level2/Level2Cleaner.h"
#include "level2/LeftMenuLevel2.h"
#include "level2/Level2Towel.h"
#include "level2/TowelMenu.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kRest{kToolsX, -40};
constexpr int kTowels = 4;
constexpr int kFirstLockedTowel = 2;
constexpr int kTowelLockIds = 400;  // towel i locks under 400 + i
constexpr Vec2 kProgressAt{kPouchAt.x, kBarTop - 40};  // under the pouch, where the bar was
constexpr float kBarScale = 0.9f;
constexpr Vec2 kRubAt = kPouchAt + Vec2{60, -20};  // where the towel and the brush hands rub

// Step 0: the water pump.
void add_pump(Scene& s) {
  auto& cleaner = cleaning_kit::add_pump<Level2Cleaner>(s.world, *s.canvas, *s.tools_layer, kRest);
  GameObject& pump = cleaner.object();
  for (const Case& c : s.cases) cleaner.Water.push_back(c.water->ref());
  cleaner.Tick = s.ticks[kWash]->ref();
  cleaner.clip = sound_clip("spray.wav");
  pump.set_active(false);
  s.controller->Tools.push_back(pump.ref());
}

// The towel page: four towels, the last two unlocked by a rewarded ad.
void add_towel_page(Scene& s, ui::Image& towel_picture) {
  auto& choice = element(s, "TowelMenu", *s.menus, {0, 0}, {0, 0}).add<TowelMenu>();
  choice.TowelDefault = towel_picture.self<ui::Image>();
  GameObject& page = *s.pages[kTowel];
  for (int i = 0; i < kTowels; ++i) {
    const int lock = i >= kFirstLockedTowel ? kTowelLockIds + i : 0;
    GameObject& button =
        choice_button(s, page, "Towel" + std::to_string(i), i, kTowels, level1_sprite("towel", i), 0.42f, lock);
    button.get<ui::Button>()->add_action("TowelMenu.ChangeTowel",
                                         [c = choice.self<TowelMenu>(), i] { c->ChangeTowel(i); });
    choice.Towel.push_back(level1_sprite("towel", i));
    choice.Buttons.push_back(button.ref());
  }
}

// Step 1: the towel, with its page of towels on the bottom bar.
void add_towel(Scene& s) {
  const cleaning_kit::TowelTool made = cleaning_kit::add_towel(s.world, *s.canvas, *s.tools_layer, kRest);
  GameObject& tool = made.tool;
  ui::Image& picture = made.picture;
  add_towel_page(s, picture);
  auto& towel = tool.add<Level2Towel>();
  towel.BottomBar = s.bar_object->ref();
  for (const Case& c : s.cases) towel.Dust.push_back(c.dust->ref());
  towel.Clip = sound_clip("wipe.wav");
  towel.Tick = s.ticks[kTowel]->ref();
  hint_tools(gesture_hint(s.world, "TowelHint", *s.hints, kRest, kRubAt), {&tool});
  tool.set_active(false);
  s.controller->Tools.push_back(tool.ref());
}

// The drier's display under the pouch: child 0 the bar, which closes when full.
GameObject& add_drier_progress(Scene& s) {
  GameObject& info = element(s, "DryingProgress", *s.displays, kProgressAt, {600, 140});
  GameObject& bar = element(s, "Bar", info, {0, 0}, {600, 140});
  pop_in(bar, "Open", true);
  shrink_away(bar, "Close");
  GameObject& frame = decor(s.world, "Frame", bar, {0, 0}, level1_sprite("progress_frame.svg"), kBarScale).object();
  ui::Image& fill = decor(s.world, "Fill", frame, {0, 0}, level1_sprite("progress_fill.svg"), kBarScale);
  fill.type = ui::ImageType::filled;
  fill.fill_method = ui::FillMethod::horizontal;
  fill.fill_amount = 0;
  bar.add<ui::Slider>().fill = fill.self<ui::Image>();
  info.set_active(false);
  return info;
}

GameObject& add_drier(Scene& s, GameObject& tool) {
  auto& gun = cleaning_kit::add_drier<AirGunLevel2>(s.world, *s.canvas, tool, kRest);
  GameObject& drier = gun.object();
  gun.ProgressInfo = add_drier_progress(s).ref();
  // Hold the drier: the hand goes to its push button and presses.
  const Vec2 button_at = kRest + cleaning_kit::kPushButton;
  hint_tools(gesture_hint(s.world, "DrierHint", *s.hints, button_at + Vec2{40, -70}, button_at), {&drier});
  drier.set_active(false);
  return drier;
}

// Step 2: the brush, and the drier it calls when the dirt is off.
void add_brush_and_drier(Scene& s) {
  GameObject& tool = element(s, "BrushAndDrier", *s.tools_layer, {0, 0}, {0, 0});
  GameObject& drier = add_drier(s, tool);
  auto& scrubber = cleaning_kit::add_brush<Level2Brush>(s.world, *s.canvas, tool, kRest);
  GameObject& brush = scrubber.object();
  for (const Case& c : s.cases) scrubber.Scratch.push_back(c.scratch->ref());
  scrubber.Dryer = drier.ref();
  hint_tools(gesture_hint(s.world, "BrushHint", *s.hints, kRest, kRubAt), {&brush});
  tool.set_active(false);
  s.controller->Tools.push_back(tool.ref());
}
}  // namespace

void build_cleaning_tools(Scene& s) {
  add_pump(s);
  add_towel(s);
  add_brush_and_drier(s);
}

}  // namespace content::level2_parts
