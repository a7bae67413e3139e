#include <array>
#include <string>

#include "content/level1_art.h"
#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "content/step_buttons.h"
#include "level2/LeftMenuLevel2.h"
#include "platform/fx/animator.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kMenuAt{-835, 0};
constexpr Vec2 kMenuAway{-1180, 0};  // off the left edge while a step or a placed picture is in progress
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
  GameObject& button = art(s.world, look.name, column, {0, y}, level1_sprite("step_button.svg"), kButtonScale).object();
  button.add<ui::Button>().add_action("LeftMenuLevel2.ButtonClick", [c = s.controller->self<LeftMenuLevel2>(), tool] {
    c->ButtonClick(tool);
  });
  step_buttons::answer_when_not_due(s.world, button);
  decor(s.world, "Marker", button, {0, 0}, level1_sprite("step_button_glow.svg"), kButtonScale).object().set_active(false);
  GameObject& hint = element(s, "Hint", button, {0, 0}, {0, 0});
  pulse(hint, 0.12f, 1.6f);
  hint.get<fx::Animator>()->set_enabled(false);
  step_buttons::glow_while_due(hint, kButtonScale);
  decor(s.world, "Icon", hint, {0, 0}, look.icon, kIconScale);
  if (tool < kFirstDecorating) {
    GameObject& tick = decor(s.world, "Tick", button, {40, -40}, level1_sprite("tick.svg"), 0.42f).object();
    pop_in(tick, "Open", true);
    tick.set_active(false);
    s.ticks[static_cast<std::size_t>(tool)] = &tick;
  }
  return button;
}

// At the foot of the menu; its turn comes once six decorating tools have been used.
GameObject& add_done_button(Scene& s, GameObject& column) {
  ui::Button& button = step_buttons::done_button(s.world, column, {0, -440});
  button.add_action("LeftMenuLevel2.DoneClick", [c = s.controller->self<LeftMenuLevel2>()] { c->DoneClick(); });
  return button.object();
}
}  // namespace

void build_left_menu(Scene& s) {
  GameObject& menu = element(s, "LeftMenu", *s.menu_layer, kMenuAt, {230, 1000});
  slide_to(menu, "Open", kMenuAt, 0.45f, fx::Ease::out_back);
  slide_to(menu, "Close", kMenuAway, 0.35f, fx::Ease::in_quad);
  s.controller = &menu.add<LeftMenuLevel2>();
  s.left_menu = &menu;
  GameObject& panel = decor(s.world, "Panel", menu, {0, 0}, level1_sprite("left_menu_panel.svg")).object();
  GameObject& column = element(s, "Buttons", panel, {0, 0}, {230, 1000});
  const std::array<ButtonLook, kTools> all = looks();
  for (int tool : kBuildOrder)
    s.buttons[static_cast<std::size_t>(tool)] = &add_button(s, column, tool, all[static_cast<std::size_t>(tool)]);
  for (GameObject* button : s.buttons) s.controller->Buttons.push_back(button->ref());
  s.controller->DoneButton = add_done_button(s, column).ref();
}

}  // namespace content::level2_parts
