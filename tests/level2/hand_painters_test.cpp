// The glitter brush and the spray: they paint exactly while the finger holds them,
// jump under the finger on press, and paint only inside the pouch's shape.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "game/SoundSetting.h"
#include "level2/GlitterBrush.h"
#include "level2/Supray.h"
#include "platform/surfaces/paint_decal.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/screen_hit_painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/level2/level2_world.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// One canvas unit is one screen pixel; canvas points are given from the screen
// centre, y up.
constexpr Vec2 kCentre{960, 540};
// Moves the origin to the screen centre and turns the y axis over. For example, canvas point (310,
// 12) becomes screen point (960 + 310, 540 - 12) = (1270, 528).
Vec2 screen(Vec2 canvas_point) { return {kCentre.x + canvas_point.x, kCentre.y - canvas_point.y}; }

enum class Tool { spray, glitter };

// A 256 x 256 pouch whose paintable shape is a diamond, and one hand tool above it
// that follows the finger with the drag behaviour.
struct PainterBench {
  explicit PainterBench(Tool kind, bool sound_off = false) {
    h.add_records();
    // The preference is written before the scene is built and started, because the sound-off test
    // expects the audio source to be muted as soon as the bench is ready.
    if (sound_off) h.world.preferences().set_int(sound_setting::kKey, sound_setting::kOff);
    h.world.build([&] {
      GameObject& canvas_object = h.object("Canvas");
      canvas = &canvas_object.add<ui::Canvas>();
      GameObject& pouch = h.object("Pouch", &canvas_object);
      pouch.add<ui::RectTransform>().size = {256, 256};
      surface = &pouch.add<surfaces::PaintSurface>();
      surface->set_resolution(64, 64);
      // The corners are given as fractions of the surface and sit at the middle of its four edges,
      // so the diamond covers about half of the 64 x 64 pixels and leaves the four corners as
      // ground that must stay bare.
      surface->set_shape(surfaces::Shape::from_polygon({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}));
      tool = &h.object(kind == Tool::spray ? "Spray" : "GlitterBrush", &canvas_object);
      auto& rect = tool->add<ui::RectTransform>();
      rect.size = {60, 60};
      // The tool rests to the right of the pouch: it spans x from 270 to 330, while the pouch ends
      // at 128. A press on the resting tool is therefore not a press on the pouch.
      rect.set_anchored_position({300, 0});
      tool->add<ui::Image>();
      tool->add<ui::CanvasGroup>();
      auto& drag = tool->add<MyDragScript>();
      drag.canvas = canvas->self<ui::Canvas>();
      drag.ClampType = Clamping::NonClamp;
      auto& decal = tool->add<surfaces::PaintDecal>();
      decal.color = {1, 0, 0, 1};
      decal.radius = 12;
      painter = &tool->add<surfaces::ScreenHitPainter>();
      level2_testing::add_audio(*tool, "spray.wav", true);
      if (kind == Tool::spray) {
        particle = &h.object("SprayCloud", tool).add<fx::ParticleSystem>();
        auto& spray = tool->add<Supray>();
        spray.canvas = canvas->self<ui::Canvas>();
        spray.Particle = particle->self<fx::ParticleSystem>();
      } else {
        tool->add<GlitterBrush>().canvas = canvas->self<ui::Canvas>();
      }
    });
    h.step();
    h.trace.clear();
  }
  // Element 0 counts painted pixels inside the shape and element 1 those outside. A pixel counts
  // as painted when its fourth channel is not zero, whatever its colour.
  std::array<int, 2> inside_and_outside_painted() const {
    std::array<int, 2> n{0, 0};
    for (int y = 0; y < surface->height(); ++y)
      for (int x = 0; x < surface->width(); ++x)
        if (surface->pixel(x, y)[3] != 0) ++n[surface->inside_shape(x, y) ? 0 : 1];
    return n;
  }

  level2_testing::Level2World h;
  ui::Canvas* canvas = nullptr;
  surfaces::PaintSurface* surface = nullptr;
  surfaces::ScreenHitPainter* painter = nullptr;
  fx::ParticleSystem* particle = nullptr;
  GameObject* tool = nullptr;
};

TEST(HandPainters, NeitherPaintsBeforeItIsHeld) {
  for (Tool kind : {Tool::spray, Tool::glitter}) {
    PainterBench b(kind);
    EXPECT_FALSE(b.painter->enabled());
    // The canvas centre is on the pouch but far from the tool resting at x = 300, so the tool is
    // not held and its painter must stay disabled.
    b.h.finger(engine::FingerAction::down, screen({0, 0}));
    b.h.finger(engine::FingerAction::up, screen({0, 0}));
    EXPECT_EQ(b.surface->painted_pixels(), 0u) << "a finger on the pouch alone paints nothing";
  }
}

TEST(HandPainters, APressPutsTheToolUnderTheFingerAndPaintsUntilRelease) {
  for (Tool kind : {Tool::spray, Tool::glitter}) {
    PainterBench b(kind);
    const float z = b.tool->world_position().z;
    // The point is still on the tool but 10 units right of and 12 above its centre, so the
    // position checks fail unless the press really moves the tool under the finger. The depth is
    // compared exactly, since the move must not change it.
    const Vec2 at = screen({310, 12});
    b.h.finger(engine::FingerAction::down, at);
    const engine::Vec3 expected = b.canvas->canvas_to_world(b.canvas->screen_to_canvas(at));
    EXPECT_NEAR(b.tool->world_position().x, expected.x, 1e-4f);
    EXPECT_NEAR(b.tool->world_position().y, expected.y, 1e-4f);
    EXPECT_EQ(b.tool->world_position().z, z);
    EXPECT_TRUE(b.painter->enabled());
    b.h.finger(engine::FingerAction::up, at);
    EXPECT_FALSE(b.painter->enabled());
  }
}

TEST(HandPainters, SweepsAcrossAndBeyondThePouchNeverPaintOutsideItsShape) {
  for (Tool kind : {Tool::spray, Tool::glitter}) {
    PainterBench b(kind);
    b.h.finger(engine::FingerAction::down, screen({300, 0}));
    // Runs 29 rows, 10 units apart, from -140 to 140, going from x = -160 to x = 160 in each. The
    // pouch ends at 128 on all sides, so the strokes cross its edges and its bare corners as well
    // as the diamond.
    for (float y = -140; y <= 140; y += 10) {
      b.h.finger(engine::FingerAction::move, screen({-160, y}));
      b.h.finger(engine::FingerAction::move, screen({160, y}));
    }
    b.h.finger(engine::FingerAction::up, screen({300, 0}));
    const std::array<int, 2> painted = b.inside_and_outside_painted();
    // The diamond holds roughly 2048 of the 4096 pixels, so this asks for about half of it.
    // Without this check, a tool that paints nothing would pass the one below.
    EXPECT_GT(painted[0], 1000) << "the diamond is painted";
    EXPECT_EQ(painted[1], 0) << "nothing outside the diamond";
  }
}

TEST(Supray, ATouchWithoutDraggingPaintsAtTheTouchPointAndSpraysUntilRelease) {
  PainterBench b(Tool::spray);
  // The tool is placed over the pouch beforehand, so a press with no move that follows can both
  // take hold of it and paint.
  b.tool->get<ui::RectTransform>()->set_anchored_position({0, 0});
  b.h.finger(engine::FingerAction::down, screen({0, 0}));
  EXPECT_TRUE(b.particle->is_playing());
  EXPECT_EQ(b.h.audio_actions(*b.tool), (std::vector<std::string>{"play"}));
  b.h.step(10);
  EXPECT_GT(b.surface->painted_pixels(), 0u);
  EXPECT_TRUE(b.particle->is_playing());
  b.h.finger(engine::FingerAction::up, screen({0, 0}));
  EXPECT_FALSE(b.particle->is_playing());
  EXPECT_EQ(b.h.audio_actions(*b.tool), (std::vector<std::string>{"play", "stop"}));
}

TEST(Supray, ParticlesPlaysOrStopsTheSprayCloud) {
  PainterBench b(Tool::spray);
  Supray& spray = *b.tool->get<Supray>();
  spray.Particles(true);
  EXPECT_TRUE(b.particle->is_playing());
  spray.Particles(false);
  EXPECT_FALSE(b.particle->is_playing());
}

TEST(GlitterBrush, ItSoundsFromDragBeginToDragEnd) {
  PainterBench b(Tool::glitter);
  b.h.finger(engine::FingerAction::down, screen({300, 0}));
  EXPECT_TRUE(b.h.audio_actions(*b.tool).empty());
  // The press alone gives no sound; this move of 50 units is what begins the drag. The spray
  // differs, as it plays from the press.
  b.h.finger(engine::FingerAction::move, screen({250, 0}));
  EXPECT_EQ(b.h.audio_actions(*b.tool), (std::vector<std::string>{"play"}));
  b.h.finger(engine::FingerAction::up, screen({250, 0}));
  EXPECT_EQ(b.h.audio_actions(*b.tool), (std::vector<std::string>{"play", "stop"}));
}

TEST(HandPainters, WithSoundOffNeitherIsHeard) {
  for (Tool kind : {Tool::spray, Tool::glitter}) {
    PainterBench b(kind, true);
    EXPECT_TRUE(b.tool->get<fx::AudioSource>()->mute) << static_cast<int>(kind);
    b.h.finger(engine::FingerAction::down, screen({300, 0}));
    b.h.finger(engine::FingerAction::move, screen({250, 0}));
    b.h.finger(engine::FingerAction::up, screen({250, 0}));
    // The "play" and "stop" actions may still occur when sound is off. What must not happen is
    // that a press, drag or release lifts the mute.
    for (const std::string& action : b.h.audio_actions(*b.tool)) EXPECT_NE(action, "unmute");
    EXPECT_TRUE(b.tool->get<fx::AudioSource>()->mute);
  }
}

}  // namespace
