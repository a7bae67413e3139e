#include <string>

#include "content/level1_parts.h"
#include "content/step_buttons.h"
#include "platform/ui/column_layout.h"
#include "level1/LeftMenuButtons.h"
#include "platform/fx/particle_system.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
constexpr float kButtonScale = 0.7f;  // of the 170-unit step button
constexpr float kTopButtonY = 405;
constexpr float kButtonSpacing = 118;
constexpr float kIconScale = 0.72f;
// The design's own keychain and sticker pictures stand in for the icons of their steps.
constexpr float kKeyChainIconScale = 0.36f;
constexpr float kStickerIconScale = 0.42f;

// Step 2 begins with the brush (the drier comes once the dirt is off), so its
// button shows the brush: a button shows what it starts.
const char* const kIcons[kSteps] = {"icon_wash.svg",     "icon_towel.svg",    "brush.svg",       "icon_glue.svg",
                                    "icon_cut.svg",      "icon_keychain.svg", "icon_sticker.svg"};
constexpr float kBrushIconScale = 0.27f;  // its 300-unit picture in the icons' 80 units

// The icon inside the hint: the keychain and sticker icons are sized by the loader
// to their native size, so a holder scales them.
ui::Image& add_icon(Scene& s, GameObject& hint, int step) {
  if (step == 2) return decor(s, "Icon", hint, {0, 4}, kIcons[step], kBrushIconScale);
  if (step < 5) return decor(s, "Icon", hint, {0, 0}, kIcons[step], kIconScale);
  GameObject& holder = element(s, "IconHolder", hint, {0, 0}, {0, 0});
  const float scale = step == 5 ? kKeyChainIconScale : kStickerIconScale;
  holder.set_local_scale({scale, scale, 1});
  return decor(s, "Icon", holder, {0, 0}, kIcons[step]);
}

// A step button: child 0 the marker of the step in progress, child 1 the hint
// (its icon, pulsing while the step is due), child 2 the tick of a finished step.
GameObject& add_step_button(Scene& s, GameObject& column, int step) {
  const float y = kTopButtonY - kButtonSpacing * static_cast<float>(step);
  const step_buttons::StepButton made =
      step_buttons::step_button(s.world, column, kStepNames[static_cast<std::size_t>(step)], {0, y}, kButtonScale,
                                "LeftMenuButtons.ButtonClick",
                                [c = s.controller->self<LeftMenuButtons>()] { c->ButtonClick(); });
  ui::Image& icon = add_icon(s, made.hint, step);
  if (step == 5) s.keychain_icon = &icon;
  if (step == 6) s.sticker_icon = &icon;
  s.ticks[static_cast<std::size_t>(step)] = &step_buttons::tick(s.world, made.button, {38, -38});
  return made.button;
}

GameObject& add_done_button(Scene& s, GameObject& column) {
  ui::Button& button = step_buttons::done_button(s.world, column, {0, -438});
  button.add_action("LeftMenuButtons.ButtonClick", [c = s.controller->self<LeftMenuButtons>()] { c->ButtonClick(); });
  return button.object();
}

fx::ParticleSystem& add_sparkles(Scene& s, GameObject& menu) {
  auto& sparkles = element(s, "Sparkles", menu, {0, 0}, {0, 0}).add<fx::ParticleSystem>();
  sparkles.sprite = {"level1/sparkle.svg", {64, 64}};
  sparkles.start_color = {1, 0.9f, 0.45f, 1};
  sparkles.emit_radius = 420;
  sparkles.start_speed = 90;
  sparkles.speed_spread = 60;
  sparkles.lifetime = 0.9f;
  sparkles.start_size = 34;
  sparkles.size_spread = 14;
  sparkles.seed = 7;
  return sparkles;
}

// The column plays "Key" and "Sticker" when those steps come due: a little hop.
void add_column_tweens(GameObject& column) {
  auto& tweens = column.add<fx::Tweens>();
  for (const char* id : {"Key", "Sticker"}) {
    fx::Tween hop = fx::Tween::scale(id, {1, 1, 1}, {1.04f, 1.04f, 1}, 0.2f);
    hop.loops = 1;
    hop.loop_style = fx::LoopStyle::yoyo;
    tweens.add(hop);
  }
}
}  // namespace

void build_left_menu(Scene& s) {
  GameObject& menu = step_buttons::left_menu(s.world, *s.menu_layer);
  s.controller = &menu.add<LeftMenuButtons>();
  GameObject& column = step_buttons::button_column(s.world, menu);
  add_column_tweens(column);
  // A design without a keychain or a sticker hides that step's button; the rest close up.
  auto& layout = column.add<ui::ColumnLayout>();
  layout.top = kTopButtonY;
  layout.spacing = kButtonSpacing;
  for (int step = 0; step < kSteps; ++step) {
    GameObject& button = add_step_button(s, column, step);
    s.buttons[static_cast<std::size_t>(step)] = &button;
    s.controller->Buttons.push_back(button.ref());
    layout.items.push_back(button.ref());
  }
  s.controller->DoneButton = add_done_button(s, column).ref();
  s.controller->Particles.push_back(add_sparkles(s, menu).self<fx::ParticleSystem>());
  // No picture: it is there for the line that says to tap the step that is due.
  GameObject& choice = element(s, "ToolChoice", menu, {0, 0}, {0, 0});
  choice.set_active(false);
  s.controller->ToolChoice = choice.ref();
}

}  // namespace content::level1_parts
