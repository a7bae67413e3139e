/*
 * Sends finger events to a canvas where a brush has to rub off a layer of dirt. The scratch
 * surface is enabled only while the brush is held; its progress reaches ScratchProgressHandler,
 * which at 100 percent ends the brush, shows the drier and hides the dirt. BrushBench builds this
 * as a loaded scene, and finger() runs one step per event so that each is handled before the next.
 */
#include "level1/Brush.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "game/ScratchProgressHandler.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/surfaces/scratch_progress.h"
#include "platform/surfaces/scratch_surface.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The screen point of the brush's centre: the canvas is 1080 units high on a
// 1080 pixel screen, so canvas units are pixels from the screen's centre.
constexpr Vec2 kBrushAt{960 + 600, 540};
// With the brush 600 to the right, its left edge is at 1510 and the dirt's right edge at 1160, so
// a finger can be on one without the other.
constexpr Vec2 kDirtCentre{960, 540};

// Step 2 in a Level 1 scene: a canvas holding the dirt layer of pouch 0
// (child 0 of Scratch[0] carries the scratch-off surface, its progress reporter
// and the game's handler), the brush beside it, and the hidden drier.
struct BrushBench {
  BrushBench() {
    h.add_records();
    // The builder keeps a pointer to this bench, so a bench must not be copied or moved.
    h.world.scenes().add("Level1", [this](engine::World&) { build(); });
    h.world.load_scene_now(0);
    h.step();
    h.trace.clear();
  }

  void build() {
    GameObject& canvas_object = h.object("Canvas");
    canvas = &canvas_object.add<ui::Canvas>();
    dirt = &h.object("Dirt0", &canvas_object);
    dirt->add<ui::RectTransform>().size = {400, 400};
    layer = &h.object("Layer", dirt);
    layer->add<ui::RectTransform>().size = {400, 400};
    layer->add<ui::Image>();
    surface = &layer->add<surfaces::ScratchSurface>();
    surface->set_resolution(8, 8);
    // Taken in canvas units, 300 reaches from the layer's centre past its corners, about 283 away,
    // so one stroke there can clear it all.
    surface->brush_radius = 300;
    layer->add<surfaces::ScratchProgress>();
    handler = &layer->add<ScratchProgressHandler>();

    dryer = &h.object("Dryer", &canvas_object);
    dryer->set_active(false);
    brush_object = &h.object("Brush", &canvas_object);
    auto& rect = brush_object->add<ui::RectTransform>();
    rect.size = {100, 100};
    rect.set_anchored_position({600, 0});
    brush_object->add<ui::Image>();
    auto& drag = brush_object->add<MyDragScript>();
    drag.canvas = canvas->self<ui::Canvas>();
    drag.ClampType = Clamping::NonClamp;
    brush_object->add<ui::CanvasGroup>();
    level1_testing::add_audio(*brush_object, "brush.wav", true);
    level1_testing::add_tweens(*brush_object, {"Close"});
    brush = &brush_object->add<Brush>();
    brush->Scratch = {dirt->ref()};
    brush->Dryer = dryer->ref();
  }

  void finger(engine::FingerAction action, Vec2 at) {
    h.world.input().push({action, at});
    h.step();
  }
  // Down at `from`, a slide to `to` in a few steps, and up there.
  void rub(Vec2 from, Vec2 to) {
    finger(engine::FingerAction::down, from);
    // Divides by a float, since k / 6 in integers would stay 0 until the last move. A rub from x
    // 1560 to 960 moves 100 pixels at a time.
    for (int k = 1; k <= 6; ++k) finger(engine::FingerAction::move, from + (to - from) * (k / 6.0f));
    finger(engine::FingerAction::up, to);
  }

  level1_testing::Level1World h;
  ui::Canvas* canvas = nullptr;
  GameObject *dirt = nullptr, *layer = nullptr, *dryer = nullptr, *brush_object = nullptr;
  surfaces::ScratchSurface* surface = nullptr;
  ScratchProgressHandler* handler = nullptr;
  Brush* brush = nullptr;
};

TEST(Brush, AtCreationItIsTheBrushAndTheDirtIsNotErasable) {
  BrushBench b;
  EXPECT_EQ(engine::instance_of<Brush>(b.h.world).get(), b.brush);
  EXPECT_FALSE(b.surface->enabled());
}

TEST(Brush, TheDirtComesOffOnlyWhileTheBrushIsHeld) {
  BrushBench b;
  b.rub(kDirtCentre, kDirtCentre + Vec2{100, 0});
  EXPECT_EQ(b.surface->erased_pixels(), 0u) << "a finger without the brush erases nothing";
  b.finger(engine::FingerAction::down, kBrushAt);
  EXPECT_TRUE(b.surface->enabled());
  b.finger(engine::FingerAction::up, kBrushAt);
  EXPECT_FALSE(b.surface->enabled());
}

TEST(Brush, APressPutsTheBrushUnderTheFinger) {
  BrushBench b;
  // Off the centre but still inside the brush, which reaches 50 to each side.
  const Vec2 at = kBrushAt + Vec2{30, 20};
  b.finger(engine::FingerAction::down, at);
  const engine::Vec3 expected = b.canvas->canvas_to_world(b.canvas->screen_to_canvas(at));
  EXPECT_NEAR(b.brush_object->world_position().x, expected.x, 1e-4f);
  EXPECT_NEAR(b.brush_object->world_position().y, expected.y, 1e-4f);
}

TEST(Brush, ItsSoundRunsFromDragBeginToDragEnd) {
  BrushBench b;
  // A press alone is no drag yet, so there is no sound; the move of 50 pixels begins one.
  b.finger(engine::FingerAction::down, kBrushAt);
  EXPECT_TRUE(b.h.audio_actions(*b.brush_object).empty());
  b.finger(engine::FingerAction::move, kBrushAt - Vec2{50, 0});
  EXPECT_EQ(b.h.audio_actions(*b.brush_object), (std::vector<std::string>{"play"}));
  b.finger(engine::FingerAction::up, kBrushAt - Vec2{50, 0});
  EXPECT_EQ(b.h.audio_actions(*b.brush_object), (std::vector<std::string>{"play", "stop"}));
}

TEST(Brush, RubbingTheWholeLayerEndsTheBrushShowsTheDrierAndPutsTheDirtAway) {
  BrushBench b;
  // The press has to land on the brush, or the surface stays disabled and nothing is erased.
  b.rub(kBrushAt, kDirtCentre);
  EXPECT_EQ(b.handler->Progress, 100);
  EXPECT_TRUE(b.dryer->active_self());
  EXPECT_FALSE(b.brush_object->get<MyDragScript>()->enabled());
  EXPECT_TRUE(level1_testing::playing(*b.brush_object, "Close"));
  EXPECT_FALSE(b.dirt->active_self());
}

TEST(ScratchProgressHandler, RoundsToTheNearestPercentWithHalvesToEvenAndEndsTheBrushAt100) {
  struct Case {
    float share;
    int progress;
    bool ends;
  };
  // 0.985 gives 98.5 and 0.995 gives 99.5; both go to the even neighbour, 98 and 100, where
  // rounding halves up would make the first 99.
  for (const Case& c : {Case{0.5f, 50, false}, Case{0.985f, 98, false}, Case{0.994f, 99, false},
                        Case{0.995f, 100, true}, Case{0.9951f, 100, true}, Case{1.0f, 100, true}}) {
    // A new bench for each share, because a case that ends the brush leaves the scene changed.
    BrushBench b;
    b.handler->report(c.share);
    EXPECT_EQ(b.handler->Progress, c.progress) << c.share;
    EXPECT_EQ(b.dryer->active_self(), c.ends) << c.share;
    EXPECT_EQ(b.dirt->active_self(), !c.ends) << c.share;
  }
}

}  // namespace
