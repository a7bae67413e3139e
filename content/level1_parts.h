// The Level 1 scene is built in parts, one file a part: the layers, the left menu,
// the work area of each pouch shape, the progress displays, the cutting area, the
// tools (wash, towel and its bar, brush and drier, glue gun, cutting, attachments),
// the finishing show and the level loader. This is what the parts share: the
// layout, a few element makers, and the objects they wire into each other.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/level_scene.h"
#include "content/scene_kit.h"
#include "content/sound_clips.h"
#include "game/Catalogue.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_clip.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/ease.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class LeftMenuButtons;
class Press;
class StopWatch;

namespace content::level1_parts {

inline constexpr int kSteps = 7;
using catalogue::kDesigns;
inline constexpr int kDesignsWithSticker = 10;  // designs 10 and 11 have none
inline constexpr int kDesignWithoutKeyChain = 5;

// Canvas units from the centre of the screen.
inline constexpr engine::Vec2 kPouchAt{-40, -60};   // the middle of the pouch picture on the workbench
inline constexpr float kToolsX = 640;                 // tools wait right of the pouch
inline constexpr engine::Vec2 kDisplayAt{-40, 285};  // progress displays, above the pouch
inline constexpr engine::Vec2 kItemAt{kToolsX, -20};  // the keychain and the sticker wait here
// The towel takes this much of the pouch's dirt; the brush scrubs off the rest.
inline constexpr float kDirtTheTowelTakes = 0.5f;

// The step buttons in the order of the steps.
inline constexpr std::array<const char*, kSteps> kStepNames = {"Wash", "Towel", "Dry", "Glue", "Cut", "KeyChain",
                                                               "Sticker"};

// One pouch shape's work area (a child of the workbench).
struct WorkArea {
  engine::GameObject* root = nullptr;
  ui::Image* pouch = nullptr;  // the pouch's body, re-skinned with the fabric after the cut
  ui::Image* wet = nullptr;    // the dark of a wet pouch, over the body
  std::array<engine::GameObject*, 5> panels{};
  engine::GameObject* water = nullptr;       // the ten water spots
  engine::GameObject* dust = nullptr;        // the dirt overlay of the towel step
  engine::GameObject* scratch = nullptr;     // the dirt layer of the brush (its child 0 scratches off)
  engine::GameObject* glue_drops = nullptr;  // the four glue drops
  engine::GameObject* keychain_hand = nullptr;
  engine::GameObject* sticker_hand = nullptr;
  engine::GameObject* keychain_hint = nullptr;  // the drag of the keychain onto its spot, while it is out
  engine::GameObject* sticker_hint = nullptr;
  ui::Image* keychain_spot = nullptr;  // "KeyChainDefault": the keychain as it hangs on the pouch
  ui::Image* sticker_spot = nullptr;   // "StickerDefault": the sticker as it lies on the pouch
  Press* keychain_press = nullptr;
  Press* sticker_press = nullptr;
};

struct Scene : level_scene::LevelScene {
  using LevelScene::LevelScene;
  int pouch = 0;  // the player's choice, for the parts laid out around one pouch
  ui::Image* design_card = nullptr;

  // The left menu.
  LeftMenuButtons* controller = nullptr;
  std::array<engine::GameObject*, kSteps> buttons{};
  std::array<engine::GameObject*, kSteps> ticks{};
  ui::Image* keychain_icon = nullptr;
  ui::Image* sticker_icon = nullptr;

  std::vector<WorkArea> areas;
  engine::GameObject* cutting_area = nullptr;
  engine::Vec2 cut_start;  // the cutting line's start mark, on the workbench
  engine::Vec2 cut_along;  // a little way along the line from it
  engine::GameObject* cut_start_mark = nullptr;
  std::array<engine::GameObject*, kSteps> tools{};
  engine::GameObject* drier_progress = nullptr;  // hidden, over the chosen pouch; child 0 is the bar
  StopWatch* stopwatch = nullptr;                // beside the drying bar; it ends drying through the drier
  engine::GameObject* press_progress = nullptr;  // hidden; child 1 holds the bar
  ui::Slider* press_slider = nullptr;
};

// --- element makers ----------------------------------------------------------
// An empty element of `size` at `at` in its parent (anchored to the parent's centre).
engine::GameObject& element(Scene& s, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                            engine::Vec2 size);
// A Level 1 picture at `scale` times its native size; it takes the finger.
ui::Image& art(Scene& s, const std::string& name, engine::GameObject& parent, engine::Vec2 at, const std::string& file,
               float scale = 1);
// The same, for looks only: the finger goes through it.
ui::Image& decor(Scene& s, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                 const std::string& file, float scale = 1);
// The shared makers, used here as the level's own (see scene_kit.h).
using namespace scene_kit;

// --- the parts, in building order ----------------------------------------------
void build_layers(Scene& s);
void build_left_menu(Scene& s);
void build_work_areas(Scene& s);
void build_displays(Scene& s);
void build_cutting_area(Scene& s);
void build_wash_tools(Scene& s);
void build_towel(Scene& s);
void build_brush_and_drier(Scene& s);
void build_glue_gun(Scene& s);
void build_cut_tool(Scene& s);
void build_attachments(Scene& s);
void build_done_show(Scene& s);
void build_level_loader(Scene& s);
void build_instructions(Scene& s);  // after the tools: a line for each gesture
void build_cards(Scene& s);  // last: the leave question and the locked-item card are drawn over everything

}  // namespace content::level1_parts
