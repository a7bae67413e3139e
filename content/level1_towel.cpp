#include <string>

#include "content/cleaning_kit.h"
#include "content/level1_aimed_hint.h"
#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "content/menu_kit.h"
#include "platform/ui/press_feel.h"
#include "game/rewardVideoCalling.h"
#include "level1/BottomBar.h"
#include "level1/Towel.h"
#include "platform/engine/checked.h"
#include "platform/ui/button.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr int kTowels = 4;
// Towels 2 and 3 open for good after a rewarded ad; they lock under these IDs.
constexpr int kFirstLockedTowel = 2;
constexpr int kTowelLockIds = 300;
constexpr Vec2 kBarAt{-40, -440};
constexpr Vec2 kBarAway{-40, -700};
constexpr float kButtonSpacing = 170;

// A towel button: child 0 the selection ring, child 1 the towel (pulsing while chosen).
GameObject& add_towel_button(Scene& s, GameObject& bar, BottomBar& choice, int i) {
  const float x = kButtonSpacing * (static_cast<float>(i) - (kTowels - 1) / 2.0f);
  ui::Image& base = art(s, "Towel" + std::to_string(i), bar, {x, 0}, "step_button.svg", 0.82f);
  GameObject& button = base.object();
  decor(s, "Selected", button, {0, 0}, "step_button_glow.svg", 0.82f).object().set_active(false);
  GameObject& look = element(s, "Look", button, {0, 0}, {0, 0});
  decor(s, "Picture", look, {0, 0}, "towel" + std::to_string(i) + ".svg", 0.42f);
  pulse(look, 0.1f, 1.5f);
  button.add<ui::Button>().add_action("BottomBar.ChangeTowel",
                                      [c = choice.self<BottomBar>(), i] { c->ChangeTowel(i); });
  if (i >= kFirstLockedTowel) {
    GameObject& lock = menu_kit::picture(s.world, "Lock", button, {46, -46}, {64, 64}, "menu/lock_badge.svg").object();
    lock.get<ui::Image>()->raycast_target = false;
    auto& badge = button.add<rewardVideoCalling>();
    badge.rewardIcon = lock.ref();
    badge.ID = kTowelLockIds + i;
    s.lockable.push_back(&button);
  }
  button.add<ui::PressFeel>();
  return button;
}

// A spot is left to wipe while its drop is on it (a wiped drop goes with its spot).
bool still_wet(const GameObject& spot) {
  for (const GameObject* drop : spot.children())
    if (drop->tag() == "WaterDrop") return true;
  return false;
}

GameObject& add_towel_bar(Scene& s, ui::Image& towel_picture) {
  GameObject& bar = element(s, "TowelBar", *s.displays, kBarAt, {720, 150});
  slide_to(bar, "Close", kBarAway, 0.4f, fx::Ease::in_back);
  auto& choice = bar.add<BottomBar>();
  choice.Towel = towel_picture.self<ui::Image>();
  for (int i = 0; i < kTowels; ++i) {
    choice.Towels.push_back(level1_sprite("towel", i));
    choice.Buttons.push_back(add_towel_button(s, bar, choice, i).ref());
  }
  bar.set_active(false);
  return bar;
}
}  // namespace

// Step 1's towel, with the bar of towels to choose from while it is out.
void build_towel(Scene& s) {
  const cleaning_kit::TowelTool made = cleaning_kit::add_towel(s.world, *s.canvas, *s.tools_layer, {kToolsX, -40});
  GameObject& tool = made.tool;
  ui::Image& picture = made.picture;
  auto& towel_tool = tool.add<Towel>();
  towel_tool.BottomBar = add_towel_bar(s, picture).ref();
  for (const WorkArea& area : s.areas) towel_tool.Dust.push_back(area.dust->ref());
  towel_tool.Clip = sound_clip("wipe.wav");
  towel_tool.Tick = s.ticks[1]->ref();
  towel_tool.DirtTaken = kDirtTheTowelTakes;
  // Rub the drops away: the towel goes onto a drop that is left.
  const WorkArea& area = engine::content_at(s.areas, s.pouch, "work areas");
  std::vector<engine::ObjectRef> spots;
  for (GameObject* spot : area.water->children()) spots.push_back(spot->ref());
  aimed_hint(s, "TowelHint", tool, "", {0, 0}, std::move(spots), still_wet);
  tool.set_active(false);
  s.tools[1] = &tool;
}

}  // namespace content::level1_parts
