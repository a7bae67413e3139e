#include <array>
#include <cmath>
#include <string>

#include "content/cleaning_kit.h"
#include "content/level1_art.h"
#include "content/pouch_outline.h"
#include "content/level1_parts.h"
#include "content/shape_mask.h"
#include "level1/Press.h"
#include "platform/fx/colours.h"
#include "platform/physics/box_collider.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/rect_transform.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;
namespace outline = pouch_outline;

namespace {
constexpr int kGlueDrops = 4;
// The fabric is square; the pouch wears it on a square layer cut to its outline.
constexpr Vec2 kFabricLayer{outline::kPouchSize.x, outline::kPouchSize.x};
constexpr int kFabricMask = 312;
// A cream canvas before the fabric goes on; it warms the fabric's colours only a little.
constexpr engine::Color kCanvasCream{1, 0.96f, 0.9f, 1};
constexpr engine::Color kWetShade{0.22f, 0.28f, 0.4f, 0};  // its alpha is set by the dampness
constexpr float kSpotPreview = 0.3f;  // the keychain and sticker show faintly where they go
// The keychain hangs from the pouch's upper right corner by its ring, which sits
// 90 units above the middle of its picture.
constexpr float kKeyChainCorner = 28;
constexpr Vec2 kRingAboveMiddle{0, 90};
constexpr float kStickerDirection = 265;
constexpr float kStickerShare = 0.42f;
// Glints twinkle just outside the edge, at these directions.
constexpr float kGlints[] = {62, 148, 238, 322, 12, 196, 104};

// Where each pouch's zipper pull (the clasp's knobs on pouch 2) hangs, from the
// pouch's middle, and half its size: a water drop there would hide behind it.
struct Part {
  Vec2 at;
  Vec2 half;
};
constexpr std::array<Part, outline::kPouches> kClosurePulls = {{
    {{-168, 92}, {32, 68}},
    {{-116, 28}, {34, 68}},
    {{0, 146}, {42, 24}},
    {{96, 107}, {34, 72}},
}};
constexpr Vec2 kDropHalf{37, 47};  // a water drop as the wash sets it down
constexpr float kDropClearance = 8;
constexpr float kTowardMiddle = 0.92f;

bool hidden_by(const Part& part, Vec2 drop) {
  const Vec2 gap = drop - part.at;
  return std::abs(gap.x) < part.half.x + kDropHalf.x + kDropClearance &&
         std::abs(gap.y) < part.half.y + kDropHalf.y + kDropClearance;
}

// A spot whose drop would lie under the zipper pull moves toward the pouch's
// middle until the whole drop is clear of it.
void keep_spots_clear(GameObject& water, int pouch) {
  const Part& pull = kClosurePulls[static_cast<std::size_t>(pouch)];
  for (GameObject* spot : water.children()) {
    auto& rect = spot->require<ui::RectTransform>();
    Vec2 at = rect.anchored_position();
    while (hidden_by(pull, at)) at = at * kTowardMiddle;
    rect.set_anchored_position(at);
  }
}

Vec2 keychain_ring(int pouch) { return outline::toward_edge(pouch, kKeyChainCorner, 0.9f); }
Vec2 sticker_middle(int pouch) { return outline::toward_edge(pouch, kStickerDirection, kStickerShare); }

physics::BoxCollider& box(GameObject& o, Vec2 size) { return o.add<physics::BoxCollider>(size); }

void add_body(Scene& s, WorkArea& area, int pouch) {
  GameObject& root = element(s, "Case" + std::to_string(pouch), *s.workbench, {0, 0}, kFabricLayer);
  area.root = &root;
  area.pouch = &root.add<ui::Image>();
  area.pouch->color = kCanvasCream;
  area.pouch->raycast_target = false;
  shape_picture(root.add<surfaces::ScratchSurface>(), outline::outline_shape(pouch, kFabricLayer), kFabricMask,
                kFabricMask);
  // Darker while wet: a cover in the pouch's shape, drawn over the body.
  area.wet = &root.add<ui::Image>();
  area.wet->color = kWetShade;
  area.wet->raycast_target = false;
  // The zip or clasp on the body, drawn before the panels, so water, glue and hands lie over it.
  auto& closure = root.add<ui::Image>();
  closure.sprite = level1_sprite("closure", pouch);
  closure.raycast_target = false;
}

// Panel 0, washing and towelling: the dust, and ten water spots that come one by one.
void add_wash_panel(Scene& s, WorkArea& area, int pouch) {
  GameObject& panel = element(s, "WashPanel", *area.root, {0, 0}, outline::kPouchSize);
  area.dust = &decor(s, "Dust", panel, {0, 0}, "dirt" + std::to_string(pouch) + ".svg", outline::kPouchScale).object();
  area.water = &cleaning_kit::add_water_spots(s.world, panel, pouch);
  keep_spots_clear(*area.water, pouch);
  area.panels[0] = &panel;
}

// Panel 1, brushing: the dirt the towel left, just as faint as it left it, that
// scratches off under the brush, so the pouch only ever gets cleaner.
void add_brush_panel(Scene& s, WorkArea& area, int pouch) {
  GameObject& panel = element(s, "BrushPanel", *area.root, {0, 0}, outline::kPouchSize);
  area.scratch = &element(s, "Dirt", panel, {0, 0}, outline::kPouchSize);
  const std::string dirt = "dirt" + std::to_string(pouch) + ".svg";
  ui::Image& layer = decor(s, "DirtLayer", *area.scratch, {0, 0}, dirt, outline::kPouchScale);
  layer.color = fx::white(1 - kDirtTheTowelTakes);
  cleaning_kit::scratch_off_under_brush(layer, pouch);
  panel.set_active(false);
  area.panels[1] = &panel;
}

GameObject& add_glue_target(Scene& s, const std::string& name, GameObject& parent, Vec2 at) {
  ui::Image& glue = art(s, name, parent, at, "glue_drop.svg");
  glue.color = fx::white(0);
  glue.raycast_target = false;
  box(glue.object(), {60, 60});
  return glue.object();
}

// Panel 2, the first glue pass: four drops, shown one after another.
void add_glue_panel(Scene& s, WorkArea& area, int pouch) {
  GameObject& panel = element(s, "GluePanel", *area.root, {0, 0}, outline::kPouchSize);
  area.glue_drops = &element(s, "GlueDrops", panel, {0, 0}, outline::kPouchSize);
  for (int k = 0; k < kGlueDrops; ++k) {
    const Vec2 at = outline::toward_edge(pouch, 45.0f + 90.0f * k, 0.5f);
    GameObject& drop = add_glue_target(s, "GlueDrop", *area.glue_drops, at);
    decor(s, "Ring", drop, {0, 0}, "glue_target.svg", 0.9f);
    // No hand of its own, which would say "tap here": the glue gun's hint carries the gun.
    element(s, "Hand", drop, {0, 0}, {0, 0});
    if (k > 0) drop.set_active(false);
  }
  panel.set_active(false);
  area.panels[2] = &panel;
}

// Panels 3 and 4: child 0 the glue spot, child 1 its hand (with the ring that marks
// the spot, both gone once it is glued), child 2 the press spot where the item goes.
struct AttachSpot {
  GameObject* hand = nullptr;
  ui::Image* spot = nullptr;
  Press* press = nullptr;
};
struct AttachPlace {
  std::string item;  // "KeyChain": its panel is "KeyChainPanel" and its spot "KeyChainDefault"
  std::string glue;  // the glue spot's name
  Vec2 glue_at;
  Vec2 spot_at;
  Vec2 spot_size;
  std::string picture;
};
AttachSpot add_attach_panel(Scene& s, WorkArea& area, int index, const AttachPlace& place) {
  const std::string& item = place.item;
  const Vec2 glue_at = place.glue_at;
  GameObject& panel = element(s, item + "Panel", *area.root, {0, 0}, outline::kPouchSize);
  add_glue_target(s, place.glue, panel, glue_at);
  AttachSpot made;
  made.hand = &hint_hand(s.world, "Hand", panel, glue_at);
  decor(s, "Ring", *made.hand, glue_at - made.hand->local_position().xy(), "glue_target.svg");
  made.spot = &art(s, item + "Default", panel, place.spot_at, place.picture);
  made.spot->color = fx::white(kSpotPreview);
  box(made.spot->object(), place.spot_size);
  made.press = &made.spot->object().add<Press>();
  panel.set_active(false);
  area.panels[static_cast<std::size_t>(index)] = &panel;
  return made;
}

void add_attach_panels(Scene& s, WorkArea& area, int pouch) {
  const Vec2 ring = keychain_ring(pouch);
  const AttachSpot keychain = add_attach_panel(
      s, area, 3, {"KeyChain", "GlueDropKeychain", ring, ring - kRingAboveMiddle, {150, 230}, "keychain0.svg"});
  area.keychain_hand = keychain.hand;
  area.keychain_spot = keychain.spot;
  area.keychain_press = keychain.press;
  const Vec2 sticker = sticker_middle(pouch);
  const AttachSpot sticker_spot =
      add_attach_panel(s, area, 4, {"Sticker", "GlueDropSticker", sticker, sticker, {170, 170}, "sticker0.svg"});
  area.sticker_hand = sticker_spot.hand;
  area.sticker_spot = sticker_spot.spot;
  area.sticker_press = sticker_spot.press;
}

void add_glint(Scene& s, WorkArea& area, int pouch, int n) {
  const float degrees = kGlints[n];
  GameObject& glint =
      decor(s, "Glint", *area.root, outline::toward_edge(pouch, degrees, 1.06f), "sparkle.svg", 0.4f).object();
  pulse(glint, 0.35f, 0.6f + 0.15f * static_cast<float>(n));
}

// Children 5 to 14 after the panels: the trim over the body, glints, and the hands
// that drag the sticker onto its spot (child 10) and the keychain onto its (child
// 14) until the item is on; each press shows its hand when its panel opens, and
// the hand comes while the item is out.
void add_trim_and_hints(Scene& s, WorkArea& area, int pouch) {
  decor(s, "Trim", *area.root, {0, 0}, "pouch" + std::to_string(pouch) + "_trim.svg", outline::kPouchScale);
  for (int n = 0; n < 4; ++n) add_glint(s, area, pouch, n);
  // The items wait at kItemAt, beside the workbench; the hands drag them onto their spots.
  const Vec2 item_at = kItemAt - kPouchAt;
  GameObject& sticker_hint = gesture_hint(s.world, "StickerHint", *area.root, item_at, sticker_middle(pouch));
  sticker_hint.set_active(false);
  for (int n = 4; n < 7; ++n) add_glint(s, area, pouch, n);
  GameObject& keychain_hint =
      gesture_hint(s.world, "KeyChainHint", *area.root, item_at, keychain_ring(pouch) - kRingAboveMiddle);
  keychain_hint.set_active(false);
  area.keychain_hint = &keychain_hint;
  area.sticker_hint = &sticker_hint;
  area.keychain_press->obj = keychain_hint.ref();
  area.sticker_press->obj = sticker_hint.ref();
}
}  // namespace

void build_work_areas(Scene& s) {
  for (int pouch = 0; pouch < outline::kPouches; ++pouch) {
    WorkArea area;
    add_body(s, area, pouch);
    add_wash_panel(s, area, pouch);
    add_brush_panel(s, area, pouch);
    add_glue_panel(s, area, pouch);
    add_attach_panels(s, area, pouch);
    add_trim_and_hints(s, area, pouch);
    // The level loader shows the chosen pouch's.
    area.root->set_active(false);
    s.areas.push_back(area);
  }
}

}  // namespace content::level1_parts
