#include <array>
#include <string>

#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "level2/ColorPaint.h"
#include "level2/GlitterBrush.h"
#include "level2/Glitters.h"
#include "level2/LeftMenuLevel2.h"
#include "level2/Supray.h"
#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_decal.h"
#include "platform/surfaces/screen_hit_painter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level2_parts {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// The colours of the paint bottles and spray cans, as tools/art/level2 draws them.
constexpr std::array<Color, 8> kColours = {{{1, 0.435f, 0.569f, 1},
                                            {1, 0.647f, 0.322f, 1},
                                            {1, 0.847f, 0.302f, 1},
                                            {0.494f, 0.839f, 0.478f, 1},
                                            {0.322f, 0.78f, 0.91f, 1},
                                            {0.482f, 0.549f, 1, 1},
                                            {0.718f, 0.482f, 1, 1},
                                            {0.29f, 0.29f, 0.408f, 1}}};
constexpr int kColourCount = static_cast<int>(kColours.size());
constexpr int kFirstLockedColour = 6;
// The bases are ten apart so that IDs never meet: locked colours 6 and 7 give 416 and 417 for
// paint, 426 and 427 for spray, and locked glitters 4 and 5 give 434 and 435. More than ten
// choices in a list would run into the next range.
constexpr int kPaintLockIds = 410;   // paint colour i locks under 410 + i
constexpr int kSprayLockIds = 420;   // spray colour i under 420 + i
constexpr int kGlitterLockIds = 430;  // glitter i under 430 + i
constexpr int kGlitters = 6;
constexpr int kFirstLockedGlitter = 4;
// Spray is a mist: it builds up the longer it is held over a place.
constexpr float kSprayAlpha = 0.12f;
constexpr float kBrushRadius = 24;
constexpr float kGlitterRadius = 30;
constexpr float kSprayRadius = 42;
constexpr Vec2 kPaintAt{640, -10};
constexpr Vec2 kGlitterAt{610, -90};
constexpr Vec2 kSprayAt{600, -60};
constexpr Vec2 kPaintBrushAt{-80, -110};  // in the paint bottle's holder
// The painting hands drag a tool over the pouch, a little off its middle.
constexpr Vec2 kStrokeEnd = kPouchAt + Vec2{-60, 30};

// Each tool appears with its first choice and leaves on a tool switch.
void appears_with_choice(GameObject& tool) {
  pop_in(tool, "Open", false);
  shrink_away(tool, "Close");
  // Zero scale hides the tool even once it is active, so nothing shows until something scales it
  // up.
  tool.set_local_scale({0, 0, 0});
  tool.set_active(false);
}

// Takes the object that moves under the finger, which for paint is the brush and not its holder,
// so that the drag, the sound and the decal share one object. Only the radius is set here; the
// colour or texture is not.
surfaces::PaintDecal& held_painter(Scene& s, GameObject& tool, float radius, const char* sound) {
  draggable(*s.canvas, tool, false);
  audio(tool, sound, true);
  auto& decal = tool.add<surfaces::PaintDecal>();
  decal.radius = radius;
  tool.add<surfaces::ScreenHitPainter>();
  return decal;
}

// Paint dripping from the brush tip, in the chosen colour: plain round drops with
// soft edges, which take the paint's colour as it is (a coloured picture would tint
// it: a blue water drop turns yellow paint green).
fx::ParticleSystem& add_drips(Scene& s, GameObject& brush) {
  auto& drips = element(s, "Drips", brush, {0, 0}, {0, 0}).add<fx::ParticleSystem>();
  drips.emission_rate = 3;
  drips.lifetime = 0.8f;
  drips.start_speed = 30;
  drips.direction_degrees = -90;
  drips.spread_degrees = 30;
  drips.gravity = {0, -260};
  drips.start_size = 16;
  drips.size_spread = 5;
  drips.play_on_enable = true;
  drips.seed = 31;
  return drips;
}

// Shared by paint and spray. Button i stands for entry i of the menu's PaintBottle and PaintColor,
// which both callers fill with the same kColourCount entries.
void add_colour_buttons(Scene& s, ColorPaint& menu, int tool, const char* prefix, int lock_ids) {
  GameObject& page = *s.pages[static_cast<std::size_t>(tool)];
  for (int i = 0; i < kColourCount; ++i) {
    const int lock = i >= kFirstLockedColour ? lock_ids + i : 0;
    GameObject& button =
        choice_button(s, page, prefix + std::to_string(i), i, kColourCount, level2_sprite("swatch.svg"), 0.8f, lock);
    // Relies on the child order made by choice_button: child 1 is the look holder and its child 0
    // the picture. One swatch picture serves all eight colours through this tint.
    button.child(1).child(0).get<ui::Image>()->color = kColours[static_cast<std::size_t>(i)];
    button.get<ui::Button>()->add_action("ColorPaint.ChangeBottle",
                                         [m = menu.self<ColorPaint>(), i] { m->ChangeBottle(i); });
    menu.Buttons.push_back(button.ref());
  }
}

// The paint page: a bottle in the chosen colour and a brush that paints it.
void add_paint(Scene& s) {
  // The holder is what appears and leaves, bottle and brush together; only the brush inside it is
  // dragged and paints.
  GameObject& holder = element(s, "PaintBottle", *s.tools_layer, kPaintAt, {0, 0});
  ui::Image& bottle = decor(s.world, "Bottle", holder, {40, 110}, level2_sprite("bottle", 0), 0.9f);
  GameObject& brush = art(s.world, "Paint", holder, kPaintBrushAt, level2_sprite("paint_brush.svg"), 0.9f).object();
  held_painter(s, brush, kBrushRadius, "brush.wav");
  // It handles like the glitter brush: it jumps under the finger and paints while held.
  brush.add<GlitterBrush>().canvas = s.canvas->find<ui::Canvas>();
  fx::ParticleSystem& drips = add_drips(s, brush);
  appears_with_choice(holder);
  auto& menu = element(s, "PaintColors", *s.menus, {0, 0}, {0, 0}).add<ColorPaint>();
  for (int i = 0; i < kColourCount; ++i) {
    menu.PaintBottle.push_back(level2_sprite("bottle", i));
    menu.PaintColor.push_back(kColours[static_cast<std::size_t>(i)]);
  }
  menu.Paint = brush.ref();
  menu.PaintBottleDefault = bottle.self<ui::Image>();
  menu.Particles = drips.self<fx::ParticleSystem>();
  add_colour_buttons(s, menu, kPaint, "Colour", kPaintLockIds);
  // The hint lies in canvas units but the brush in its holder's, so the two offsets are added: the
  // hand starts at (560, -120) and ends at (-44, 70).
  hint_tools(gesture_hint(s.world, "PaintHint", *s.hints, kPaintAt + kPaintBrushAt, kStrokeEnd), {&brush});
  s.controller->WorkingTools.push_back(holder.ref());
}

void add_glitter(Scene& s) {
  ui::Image& brush = art(s.world, "GlitterBrush", *s.tools_layer, kGlitterAt, level2_sprite("glitter_brush.svg"), 0.9f);
  // There is no holder here: the brush picture is itself the object that is shown, dragged and
  // listed in WorkingTools.
  GameObject& tool = brush.object();
  held_painter(s, tool, kGlitterRadius, "brush.wav");
  tool.add<GlitterBrush>().canvas = s.canvas->find<ui::Canvas>();
  appears_with_choice(tool);
  auto& menu = element(s, "GlitterMenu", *s.menus, {0, 0}, {0, 0}).add<Glitters>();
  menu.GlitterBrush = brush.self<ui::Image>();
  GameObject& page = *s.pages[kGlitter];
  for (int i = 0; i < kGlitters; ++i) {
    const int lock = i >= kFirstLockedGlitter ? kGlitterLockIds + i : 0;
    GameObject& button = choice_button(s, page, "Glitter" + std::to_string(i), i, kGlitters,
                                       level2_sprite("glitter_jar", i), 0.85f, lock);
    button.get<ui::Button>()->add_action("Glitters.ChangeTexture",
                                         [m = menu.self<Glitters>(), i] { m->ChangeTexture(i); });
    // The button shows the jar, while the menu keeps a separate glitter picture under the same
    // index.
    menu.GlitterTexture.push_back(level2_sprite("glitter", i));
    menu.Buttons.push_back(button.ref());
  }
  hint_tools(gesture_hint(s.world, "GlitterHint", *s.hints, kGlitterAt, kStrokeEnd), {&tool});
  s.controller->WorkingTools.push_back(tool.ref());
}

// The spray cloud leaves the nozzle, which is the middle of the can's picture.
fx::ParticleSystem& add_cloud(Scene& s, GameObject& can) {
  auto& cloud = element(s, "Cloud", can, {0, 0}, {0, 0}).add<fx::ParticleSystem>();
  cloud.sprite = {"level1/sparkle.svg", {64, 64}};
  cloud.emission_rate = 70;
  cloud.lifetime = 0.45f;
  cloud.start_speed = 160;
  cloud.speed_spread = 80;
  // With 0 pointing right and -90 down, 200 points left and slightly down, towards the pouch from
  // a can waiting on its right.
  cloud.direction_degrees = 200;
  cloud.spread_degrees = 70;
  cloud.emit_radius = 16;
  cloud.start_size = 40;
  cloud.size_spread = 16;
  cloud.seed = 41;
  return cloud;
}

// The spray page: a can in the chosen colour that paints a mist while held.
void add_spray(Scene& s) {
  GameObject& holder = element(s, "SprayCan", *s.tools_layer, kSprayAt, {0, 0});
  ui::Image& can = art(s.world, "Spray", holder, {0, 0}, level2_sprite("spray_can", 0), 0.85f);
  GameObject& tool = can.object();
  held_painter(s, tool, kSprayRadius, "spray.wav");
  fx::ParticleSystem& cloud = add_cloud(s, tool);
  auto& spray = tool.add<Supray>();
  spray.Particle = cloud.self<fx::ParticleSystem>();
  spray.canvas = s.canvas->find<ui::Canvas>();
  appears_with_choice(holder);
  auto& menu = element(s, "SprayColors", *s.menus, {0, 0}, {0, 0}).add<ColorPaint>();
  for (int i = 0; i < kColourCount; ++i) {
    menu.PaintBottle.push_back(level2_sprite("spray_can", i));
    // A copy, so the thin alpha stays with the spray: colour 0 becomes (1, 0.435, 0.569, 0.12)
    // here, while its button still shows it opaque.
    Color mist = kColours[static_cast<std::size_t>(i)];
    mist.a = kSprayAlpha;
    menu.PaintColor.push_back(mist);
  }
  menu.Paint = tool.ref();
  // Unlike the paint bottle, the can is both the picture given to the menu and the object that
  // paints.
  menu.PaintBottleDefault = can.self<ui::Image>();
  menu.Particles = cloud.self<fx::ParticleSystem>();
  add_colour_buttons(s, menu, kSpray, "SprayColour", kSprayLockIds);
  hint_tools(gesture_hint(s.world, "SprayHint", *s.hints, kSprayAt, kStrokeEnd), {&tool});
  s.controller->WorkingTools.push_back(holder.ref());
}
}  // namespace

// Needs the canvas, layers, controller and bar pages in place, since their pointers start null and
// are dereferenced here. The call order is also the order in which the tools join WorkingTools.
void build_painting_tools(Scene& s) {
  add_paint(s);
  add_glitter(s);
  add_spray(s);
}

}  // namespace content::level2_parts
