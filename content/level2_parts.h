// The Level 2 scene is built in parts, one file a part: the layers, the pouches
// (each with its dirty and clean look), the left menu, the bottom bar and its
// pages, the cleaning tools, the painting tools, the pattern and placement tools,
// and the finishing show. This is what the parts share: the layout, the menu
// numbers, a few element makers, and the objects they wire into each other.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/level_scene.h"
#include "content/pouch_outline.h"
#include "content/scene_kit.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class LeftMenuLevel2;
class BotomBarLevel2;

namespace content::level2_parts {

// The left menu's buttons, by their number: three preparation steps, then the
// decorating tools, each opening the bottom bar's page of the same number.
enum Tool : int { kWash, kTowel, kBrush, kPaint, kGlitter, kPatterns, kStickers, kDiamonds, kSpray, kTools };
inline constexpr int kFirstDecorating = kPaint;
inline constexpr int kPatternCount = 6;

// Canvas units from the centre of the screen. The pouch lies in the middle, as large
// as fits between the left menu, the tools waiting on the right, the instruction
// line under the title and the bottom bar: its art, laid out in
// pouch_outline::kPouchSize, is shown kPouchGrowth times larger. Every area on the
// pouch (painting, placing, the place zone) follows from kPouchBox.
inline constexpr float kPouchGrowth = 1.4f;
inline constexpr engine::Vec2 kPouchBox = pouch_outline::kPouchSize * kPouchGrowth;
inline constexpr engine::Vec2 kPouchAt{16, 0};
inline constexpr float kToolsX = 650;  // tools wait right of the pouch
inline constexpr engine::Vec2 kBarAt{40, -440};
inline constexpr engine::Vec2 kBarSize{1300, 200};
inline constexpr float kBarTop = kBarAt.y + kBarSize.y / 2;

// One pouch shape's case (a child of the workbench): child 0 the dirty look,
// child 1 the clean look that replaces it when brushing begins.
struct Case {
  engine::GameObject* root = nullptr;
  engine::GameObject* water = nullptr;     // the ten water spots, in the dirty look
  engine::GameObject* dust = nullptr;      // the dust overlay the towel takes off
  engine::GameObject* scratch = nullptr;   // the dirt layer the brush rubs off (its child 0)
  engine::GameObject* patterns = nullptr;  // six patterns, one shown at a time
  engine::GameObject* placed = nullptr;    // where confirmed stickers and diamonds go
  engine::GameObject* placing = nullptr;   // the outline's box, that placed pictures stay in
};

struct Scene : level_scene::LevelScene {
  using LevelScene::LevelScene;

  std::vector<Case> cases;

  LeftMenuLevel2* controller = nullptr;
  engine::GameObject* left_menu = nullptr;
  std::array<engine::GameObject*, kTools> buttons{};
  std::array<engine::GameObject*, 3> ticks{};  // on the preparation buttons

  BotomBarLevel2* bar = nullptr;
  engine::GameObject* bar_object = nullptr;
  engine::GameObject* menus = nullptr;  // under the bar, always shown: the menus whose changes take time
  std::array<engine::GameObject*, kTools> pages{};  // the bar's pages by tool (none for steps 0 and 2)
};

// --- element makers ----------------------------------------------------------
engine::GameObject& element(Scene& s, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                            engine::Vec2 size);
// The shared makers, used here as the level's own (see scene_kit.h).
using namespace scene_kit;
// A choice button of a bar page at slot `slot` of `count`: a round base, child 0 the
// selection ring, child 1 the look (`look` at `look_scale`, pulsing while chosen);
// with `lock_id` above 0 it carries a lock badge of that ID and is listed as lockable.
engine::GameObject& choice_button(Scene& s, engine::GameObject& page, const std::string& name, int slot, int count,
                                  const ui::Sprite& look, float look_scale, int lock_id);

// --- the parts, in building order ----------------------------------------------
void build_layers(Scene& s);
void build_cases(Scene& s);
void build_left_menu(Scene& s);
void build_bottom_bar(Scene& s);
void build_cleaning_tools(Scene& s);
void build_painting_tools(Scene& s);
void build_pattern_and_placement_tools(Scene& s);
void build_instructions(Scene& s);  // after the tools and pages: a line for each
void build_done_show(Scene& s);
void build_cards(Scene& s);

}  // namespace content::level2_parts
