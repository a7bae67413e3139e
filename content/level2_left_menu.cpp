#include <array>
#include <string>

#include "content/level1_art.h"
#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "content/step_buttons.h"
#include "level2/LeftMenuLevel2.h"
#include "platform/fx/animator.h"
#include "platform/ui/button.h"

namespace content::level2_parts {

using engine::GameObject;

namespace {
constexpr float kButtonScale = 0.72f;  // of the 170-unit step button
constexpr float kTopButtonY = 370;
constexpr float kButtonSpacing = 136;
constexpr float kIconScale = 0.74f;
// Six slots: the three preparation buttons lie over the first three decorating
// ones, which show when the preparation is over and its buttons go.
constexpr int kSlots = 6;

// Named apart from the tools they open ("Stickers" and "Diamonds" are the placement tools).
struct ButtonLook {
  const char* name;
  ui::Sprite icon;
};

std::array<ButtonLook, kTools> looks() {
  return {{{"WashButton", level1_sprite("icon_wash.svg")},
           {"TowelButton", level1_sprite("icon_towel.svg")},
           {"BrushButton", level1_sprite("icon_dry.svg")},
           {"PaintButton", level2_sprite("icon_paint.svg")},
           {"GlitterButton", level2_sprite("icon_glitter.svg")},
           {"PatternsButton", level2_sprite("icon_pattern.svg")},
           {"StickersButton", level1_sprite("icon_sticker.svg")},
           {"DiamondsButton", level2_sprite("icon_diamond.svg")},
           {"SprayButton", level2_sprite("icon_spray.svg")}}};
}

// Decorating buttons first, so the preparation buttons draw over the slots they share.
constexpr std::array<int, kTools> kBuildOrder = {kPaint, kGlitter, kPatterns, kStickers, kDiamonds, kSpray,
                                                 kWash,  kTowel,   kBrush};

int slot_of(int tool) { return tool < kFirstDecorating ? tool : (tool - kFirstDecorating) % kSlots; }

// A menu button: child 0 the marker of the open step or tool, child 1 the hint
// with its icon (pulsing and ringed while due or chosen); the preparation buttons
// also have child 2, the tick of a finished step. A press on a button that does
// not take it yet shakes it.
GameObject& add_button(Scene& s, GameObject& column, int tool, const ButtonLook& look) {
  const float y = kTopButtonY - kButtonSpacing * static_cast<float>(slot_of(tool));
  const step_buttons::StepButton made =
      step_buttons::step_button(s.world, column, look.name, {0, y}, kButtonScale, "LeftMenuLevel2.ButtonClick",
                                [c = s.controller->self<LeftMenuLevel2>(), tool] { c->ButtonClick(tool); });
  // The hint rests until its step is due or its tool chosen.
  made.hint.get<fx::Animator>()->set_enabled(false);
  decor(s.world, "Icon", made.hint, {0, 0}, look.icon, kIconScale);
  if (tool < kFirstDecorating)
    s.ticks[static_cast<std::size_t>(tool)] = &step_buttons::tick(s.world, made.button, {40, -40});
  return made.button;
}

// At the foot of the menu; its turn comes once six decorating tools have been used.
GameObject& add_done_button(Scene& s, GameObject& column) {
  ui::Button& button = step_buttons::done_button(s.world, column, {0, -440});
  button.add_action("LeftMenuLevel2.DoneClick", [c = s.controller->self<LeftMenuLevel2>()] { c->DoneClick(); });
  return button.object();
}
}  // namespace

void build_left_menu(Scene& s) {
  GameObject& menu = step_buttons::left_menu(s.world, *s.menu_layer);
  s.controller = &menu.add<LeftMenuLevel2>();
  s.left_menu = &menu;
  GameObject& column = step_buttons::button_column(s.world, menu);
  const std::array<ButtonLook, kTools> all = looks();
  for (int tool : kBuildOrder)
    s.buttons[static_cast<std::size_t>(tool)] = &add_button(s, column, tool, all[static_cast<std::size_t>(tool)]);
  for (GameObject* button : s.buttons) s.controller->Buttons.push_back(button->ref());
  s.controller->DoneButton = add_done_button(s, column).ref();
  // No pictures: they are there for the lines that say to tap a step or choose a tool.
  GameObject& step = element(s, "StepChoice", menu, {0, 0}, {0, 0});
  step.set_active(false);
  s.controller->StepChoice = step.ref();
  GameObject& choice = element(s, "ToolChoice", menu, {0, 0}, {0, 0});
  choice.set_active(false);
  s.controller->ToolChoice = choice.ref();
}

}  // namespace content::level2_parts
