#include <string>

#include "content/level1_art.h"
#include "content/pouch_outline.h"
#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "game/MyDragScript.h"
#include "level2/InstantiateObject.h"
#include "level2/InstantiateOptions.h"
#include "level2/Patterns.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr int kFirstLockedPattern = 4;
constexpr int kPatternLockIds = 440;  // pattern i locks under 440 + i
constexpr int kStickerCount = 10;     // Level 1's stickers
constexpr int kFirstLockedSticker = 7;
constexpr int kStickerLockIds = 450;
constexpr int kDiamondCount = 6;
constexpr int kFirstLockedDiamond = 4;
constexpr int kDiamondLockIds = 460;
// The option frame round a placed picture, and its buttons in a row along the
// frame's top edge: wherever the picture sits on the pouch, they stay above it,
// clear of the bottom bar.
constexpr float kButtonRow = 128;
constexpr float kButtonSpacing = 88;
// The place zone's trigger area, a share of the pouch: a picture must overlap it for OK.
constexpr float kPlaceZoneShare = 0.85f;
// The free screen, where a waiting picture's buttons must stay: above the bottom
// bar, a little in from the edges.
constexpr float kScreenMargin = 12;
constexpr Vec2 kPictureArea{150, 150};  // what must overlap the placement area for OK
// The placing hand drags the waiting picture a little way across the pouch.
constexpr Vec2 kNudge{110, 70};

void add_pattern_menu(Scene& s) {
  GameObject& page = *s.pages[kPatterns];
  auto& menu = page.add<Patterns>();
  for (const Case& c : s.cases) menu.Pattern.push_back(c.patterns->ref());
  for (int i = 0; i < kPatternCount; ++i) {
    const int lock = i >= kFirstLockedPattern ? kPatternLockIds + i : 0;
    GameObject& button = choice_button(s, page, "Pattern" + std::to_string(i), i, kPatternCount,
                                       level2_sprite("pattern_icon", i), 0.85f, lock);
    button.get<ui::Button>()->add_action("Patterns.EnablePattern",
                                         [m = menu.self<Patterns>(), i] { m->EnablePattern(i); });
    menu.Buttons.push_back(button.ref());
  }
}

ui::Button& frame_button(Scene& s, GameObject& frame, const char* name, Vec2 at, const char* art_file) {
  return art(s.world, name, frame, at, level2_sprite(art_file)).object().add<ui::Button>();
}

// The placed picture's template, kept hidden: child 0 the picture, child 1 the
// option frame (child 0 Remove, child 1 OK, then the zoom buttons). OK waits dimmed
// until the picture lies on the placement area.
GameObject& add_template(Scene& s) {
  GameObject& placed = element(s, "PlacedPicture", *s.tools_layer, {0, 0}, kPictureArea);
  auto& options = placed.add<InstantiateOptions>();
  draggable(*s.canvas, placed, false);
  placed.add<physics::BoxCollider>(kPictureArea);
  art(s.world, "Picture", placed, {0, 0}, level1_sprite("sticker0.svg"));
  GameObject& frame = decor(s.world, "Frame", placed, {0, 0}, level2_sprite("option_frame.svg")).object();
  options.Border = frame.ref();
  auto ref = options.self<InstantiateOptions>();
  frame_button(s, frame, "Remove", {-1.5f * kButtonSpacing, kButtonRow}, "button_remove.svg")
      .add_action("InstantiateOptions.Remove", [ref] { ref->Remove(); });
  ui::Button& ok = frame_button(s, frame, "Ok", {1.5f * kButtonSpacing, kButtonRow}, "button_ok.svg");
  ok.add_action("InstantiateOptions.Ok", [ref] { ref->Ok(); });
  ok.set_enabled(false);
  ok.object().get<ui::Image>()->color = {1, 1, 1, 0.5f};
  frame_button(s, frame, "ZoomIn", {0.5f * kButtonSpacing, kButtonRow}, "button_zoom_in.svg")
      .add_action("InstantiateOptions.ZoomIn", [ref] { ref->ZoomIn(); });
  frame_button(s, frame, "ZoomOut", {-0.5f * kButtonSpacing, kButtonRow}, "button_zoom_out.svg")
      .add_action("InstantiateOptions.ZoomOut", [ref] { ref->ZoomOut(); });
  placed.set_active(false);
  return placed;
}

// Where a new picture waits for OK: over the pouch, glowing softly; its trigger
// area is the pouch's box. The glow is the point's own picture: its children are
// the waiting pictures only, since a new one clears all but itself.
GameObject& add_point(Scene& s) {
  const ui::Sprite zone = level2_sprite("place_zone.svg");
  ui::Image& glow = decor(s.world, "InstantiatePoint", *s.tools_layer, kPouchAt, zone, kPouchGrowth);
  GameObject& point = glow.object();
  point.add<physics::BoxCollider>(kPouchBox * kPlaceZoneShare);
  point.set_active(false);
  return point;
}

struct Kind {
  int tool;
  int count;
  int first_locked;
  int lock_ids;
  const char* button_prefix;
};

GameObject& add_free_screen(Scene& s) {
  const Vec2 low{-ui::Canvas::kReference.x / 2 + kScreenMargin, kBarTop + kScreenMargin};
  const Vec2 high = ui::Canvas::kReference * 0.5f - Vec2{kScreenMargin, kScreenMargin};
  return element(s, "FreeScreen", *s.canvas, (low + high) * 0.5f, high - low);
}

void add_placement(Scene& s, const Kind& kind, GameObject& templ, ui::Sprite (*picture)(int), GameObject& hint,
                   GameObject& free_screen) {
  GameObject& page = *s.pages[static_cast<std::size_t>(kind.tool)];
  auto& tool = page.add<InstantiateObject>();
  GameObject& point = add_point(s);
  hint_holder(hint, point);
  tool.InstantiatePoint = point.ref();
  tool.InstantiateObj = templ.ref();
  tool.LeftMenu = s.left_menu->ref();
  tool.canvas = s.canvas->find<ui::Canvas>();
  for (const Case& c : s.cases) {
    tool.FinalParent.push_back(c.placed->ref());
    tool.PlacingArea.push_back(c.placing->ref());
  }
  tool.ControlsArea = free_screen.ref();
  for (int i = 0; i < kind.count; ++i) {
    const int lock = i >= kind.first_locked ? kind.lock_ids + i : 0;
    const ui::Sprite look = picture(i);
    const float fit = 100 / look.native_size.x;
    GameObject& button = choice_button(s, page, kind.button_prefix + std::to_string(i), i, kind.count, look, fit, lock);
    button.get<ui::Button>()->add_action("InstantiateObject.KeyChains",
                                         [t = tool.self<InstantiateObject>(), i] { t->KeyChains(i); });
    tool.ObjSprites.push_back(look);
    tool.Buttons.push_back(button.ref());
  }
}

ui::Sprite sticker(int i) { return level1_sprite("sticker", i); }
ui::Sprite diamond(int i) { return level2_sprite("diamond", i); }
}  // namespace

void build_pattern_and_placement_tools(Scene& s) {
  add_pattern_menu(s);
  GameObject& templ = add_template(s);
  GameObject& hint = gesture_hint(s.world, "PlaceHint", *s.hints, kPouchAt, kPouchAt + kNudge);
  GameObject& free_screen = add_free_screen(s);
  add_placement(s, {kStickers, kStickerCount, kFirstLockedSticker, kStickerLockIds, "Sticker"}, templ, sticker, hint,
                free_screen);
  add_placement(s, {kDiamonds, kDiamondCount, kFirstLockedDiamond, kDiamondLockIds, "Diamond"}, templ, diamond, hint,
                free_screen);
}

}  // namespace content::level2_parts
