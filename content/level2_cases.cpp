#include <algorithm>
#include <string>
#include <vector>

#include "content/cleaning_kit.h"
#include "content/level1_art.h"
#include "content/pouch_outline.h"
#include "content/shape_mask.h"
#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "platform/fx/animator.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_surface.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;
namespace outline = pouch_outline;

namespace {
// Before washing the pouch is dull and grey-brown; clean, it is a bright white canvas.
constexpr engine::Color kDull{0.88f, 0.83f, 0.76f, 1};
constexpr engine::Color kCleanCanvas{1, 0.99f, 0.97f, 1};
// Two canvas units a pixel of the pouch as shown: fine enough for round strokes,
// cheap to paint. The patterns' masks are a little coarser.
constexpr float kPaintUnits = 2;
constexpr int kPaintWidth = static_cast<int>(kPouchBox.x / kPaintUnits);
constexpr int kPaintHeight = static_cast<int>(kPouchBox.y / kPaintUnits);
constexpr int kPatternMask = static_cast<int>(kPouchBox.y / kPaintUnits);
// The patterns breathe a little; the trim's outline covers what the swell moves.
constexpr float kPatternSwell = 0.008f;
constexpr float kPatternRate = 0.5f;
std::string numbered(const char* stem, int pouch, const char* tail = ".svg") {
  return stem + std::to_string(pouch) + tail;
}

// Child 0: the pouch as it comes, dull and dusty, with the spots the pump waters.
void add_dirty_look(Scene& s, Case& c, int pouch) {
  GameObject& look = element(s, "DirtyLook", *c.root, {0, 0}, outline::kPouchSize);
  decor(s.world, "Body", look, {0, 0}, level1_sprite(numbered("pouch", pouch)), outline::kPouchScale).color = kDull;
  c.dust = &decor(s.world, "Dust", look, {0, 0}, level1_sprite(numbered("dirt", pouch)), outline::kPouchScale).object();
  c.water = &cleaning_kit::add_water_spots(s.world, look, pouch);
}

void add_patterns(Scene& s, Case& c, GameObject& look, int pouch) {
  c.patterns = &element(s, "Patterns", look, {0, 0}, outline::kPouchSize);
  for (int k = 0; k < kPatternCount; ++k) {
    ui::Image& pattern = decor(s.world, "Pattern" + std::to_string(k), *c.patterns, {0, 0}, level2_sprite("pattern", k),
                               outline::kPouchScale);
    shape_picture(pattern.object().add<surfaces::ScratchSurface>(), outline::outline_shape(pouch, outline::kPouchSize),
                  kPatternMask, kPatternMask);
    pattern.object().add<fx::Animator>().add_state({"breathe", fx::ClipKind::pulse, kPatternSwell, kPatternRate, {}, true});
    pop_in(pattern.object(), "Open", true, 0.3f);
    pattern.object().set_active(false);
  }
  // The pattern tool shows the chosen pouch's patterns when it first starts.
  c.patterns->set_active(false);
}

// The towel has taken the stains off; what is left for the brush is the dull
// pouch just as the towel left it, so brushing starts from there and only brightens.
void add_dirt(Scene& s, Case& c, GameObject& look, int pouch) {
  c.scratch = &element(s, "Dirt", look, {0, 0}, outline::kPouchSize);
  ui::Image& layer =
      decor(s.world, "DirtLayer", *c.scratch, {0, 0}, level1_sprite(numbered("pouch", pouch)), outline::kPouchScale);
  layer.color = kDull;
  cleaning_kit::scratch_off_under_brush(layer, pouch);
}

// Child 1: the clean pouch, from brushing on. Its body takes paint and glitter
// inside the outline; patterns lie over the paint, the stitching and zip over
// both, and the confirmed pictures on top.
void add_clean_look(Scene& s, Case& c, int pouch) {
  GameObject& look = element(s, "CleanLook", *c.root, {0, 0}, outline::kPouchSize);
  ui::Image& body = decor(s.world, "Body", look, {0, 0}, level1_sprite(numbered("pouch", pouch, "_shape.svg")),
                          outline::kPouchScale);
  body.color = kCleanCanvas;
  auto& paint = body.object().add<surfaces::PaintSurface>();
  paint.set_resolution(kPaintWidth, kPaintHeight);
  paint.set_shape(outline::outline_shape(pouch, outline::kPouchSize));
  add_patterns(s, c, look, pouch);
  GameObject& trim =
      decor(s.world, "Trim", look, {0, 0}, level1_sprite(numbered("pouch", pouch, "_trim.svg")), outline::kPouchScale)
          .object();
  // The zip or clasp, as the pouch came with it, drawn with the stitching.
  decor(s.world, "Closure", trim, {0, 0}, level1_sprite("closure", pouch), outline::kPouchScale);
  add_dirt(s, c, look, pouch);
  c.placed = &element(s, "Placed", look, {0, 0}, outline::kPouchSize);
  look.set_active(false);
}

// Child 2 of the case: no picture, only the rectangle the placed pictures stay in,
// the outline's own box, so a picture reaches every part of the pouch, a heart's
// point and its two rounded tops as well as its middle.
void add_placing_area(Scene& s, Case& c, int pouch) {
  const std::vector<Vec2>& points = outline::outline(pouch);
  Vec2 low = points.front(), high = points.front();
  for (const Vec2 p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  c.placing = &element(s, "PlacingArea", *c.root, (low + high) * 0.5f, high - low);
}
}  // namespace

void build_cases(Scene& s) {
  for (int pouch = 0; pouch < outline::kPouches; ++pouch) {
    Case c;
    c.root = &element(s, "Case" + std::to_string(pouch), *s.workbench, {0, 0}, outline::kPouchSize);
    c.root->set_local_scale({kPouchGrowth, kPouchGrowth, 1});
    add_dirty_look(s, c, pouch);
    add_clean_look(s, c, pouch);
    add_placing_area(s, c, pouch);
    // The level loader shows the chosen pouch's case.
    c.root->set_active(false);
    s.cases.push_back(c);
  }
}

}  // namespace content::level2_parts
