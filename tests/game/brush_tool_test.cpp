// The brush of both levels' brushing step and the scratch-off progress handler
// that ends it, run over each level's brush in its level's scene.
#include "game/BrushTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "game/ScratchProgressHandler.h"
#include "platform/surfaces/scratch_progress.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/cleaning_levels.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The screen point of the brush's centre: the canvas is 1080 units high on a
// 1080 pixel screen, so canvas units are pixels from the screen's centre.
constexpr Vec2 kBrushAt{960 + 600, 540};
constexpr Vec2 kDirtCentre{960, 540};

// The brushing step in the level's scene: a canvas holding the dirt layer of
// pouch 0 (child 0 of Scratch[0] carries the scratch-off surface, its progress
// reporter and the game's handler), the brush beside it, and the hidden drier.
template <class Level>
struct BrushBench {
  BrushBench() {
    h.add_records();
    h.world.scenes().add(Level::kScene, [this](engine::World&) { build(); });
    h.world.load_scene_now(0);
    h.step();
    h.trace.clear();
    h.log.clear();
  }

  void build() {
    GameObject& canvas_object = h.object("Canvas");
    canvas = &canvas_object.add<ui::Canvas>();
    dirt = &h.object("Dirt0", &canvas_object);
    dirt->add<ui::RectTransform>().size = {400, 400};
    GameObject& layer = h.object("Layer", dirt);
    layer.add<ui::RectTransform>().size = {400, 400};
    layer.add<ui::Image>();
    surface = &layer.add<surfaces::ScratchSurface>();
    surface->set_resolution(8, 8);
    surface->brush_radius = 300;
    layer.add<surfaces::ScratchProgress>();
    handler = &layer.add<ScratchProgressHandler>();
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
    cleaning_testing::add_audio(*brush_object, "brush.wav", true);
    cleaning_testing::add_tweens(*brush_object, {"Close"});
    brush = &brush_object->add<typename Level::Brush>();
    brush->Scratch = {dirt->ref()};
    brush->Dryer = dryer->ref();
  }

  // Down at `from`, a slide to `to` in a few steps, and up there.
  void rub(Vec2 from, Vec2 to) {
    h.finger(engine::FingerAction::down, from);
    for (int k = 1; k <= 6; ++k) h.finger(engine::FingerAction::move, from + (to - from) * (k / 6.0f));
    h.finger(engine::FingerAction::up, to);
  }
  MyDragScript& drag() const { return *brush_object->get<MyDragScript>(); }

  cleaning_testing::CleaningWorld<Level> h;
  ui::Canvas* canvas = nullptr;
  GameObject *dirt = nullptr, *dryer = nullptr, *brush_object = nullptr;
  surfaces::ScratchSurface* surface = nullptr;
  ScratchProgressHandler* handler = nullptr;
  typename Level::Brush* brush = nullptr;
};

template <class Level>
class BrushTool : public ::testing::Test {};
TYPED_TEST_SUITE(BrushTool, cleaning_testing::Levels, cleaning_testing::LevelName);

TYPED_TEST(BrushTool, AtCreationItIsTheBrushWithTheDragCanvasAndTheDirtIsNotErasable) {
  BrushBench<TypeParam> b;
  EXPECT_EQ(engine::instance_of<typename TypeParam::Brush>(b.h.world).get(), b.brush);
  EXPECT_FALSE(b.surface->enabled());
  // Level 2's brush shows the canvas it took; Level 1's keeps it to itself.
  if constexpr (requires { b.brush->canvas; }) {
    EXPECT_EQ(b.brush->canvas, b.canvas->template self<ui::Canvas>());
  }
}

TYPED_TEST(BrushTool, TheDirtComesOffOnlyWhileTheBrushIsHeld) {
  BrushBench<TypeParam> b;
  b.rub(kDirtCentre, kDirtCentre + Vec2{100, 0});
  EXPECT_EQ(b.surface->erased_pixels(), 0u) << "a finger without the brush erases nothing";
  b.h.finger(engine::FingerAction::down, kBrushAt);
  EXPECT_TRUE(b.surface->enabled());
  EXPECT_EQ(b.h.logged("True"), TypeParam::kBrushLogsWhetherItErases);
  b.h.finger(engine::FingerAction::up, kBrushAt);
  EXPECT_FALSE(b.surface->enabled());
  EXPECT_EQ(b.h.logged("False"), TypeParam::kBrushLogsWhetherItErases);
}

// The brush stands off the canvas's plane, so the two ways of putting it under the
// finger give it different depths.
TYPED_TEST(BrushTool, APressPutsTheBrushUnderTheFingerAtTheDepthItsLevelGivesIt) {
  BrushBench<TypeParam> b;
  const Vec3 before = b.brush_object->world_position();
  b.brush_object->set_world_position({before.x, before.y, 2.5f});
  const Vec2 at = kBrushAt + Vec2{30, 20};
  b.h.finger(engine::FingerAction::down, at);
  const Vec3 expected = b.canvas->canvas_to_world(b.canvas->screen_to_canvas(at));
  const Vec3 now = b.brush_object->world_position();
  EXPECT_NEAR(now.x, expected.x, 1e-4f);
  EXPECT_NEAR(now.y, expected.y, 1e-4f);
  EXPECT_NEAR(now.z, TypeParam::kBrushKeepsItsDepth ? 2.5f : expected.z, 1e-4f);
}

// The dirt comes off under the finger, so a press puts the bristles there, not
// the middle of the brush's picture, and the player scrubs with what he sees.
TYPED_TEST(BrushTool, APressPutsTheBristlesUnderTheFinger) {
  BrushBench<TypeParam> b;
  b.brush->Bristles = {0, -38};
  const Vec2 at = kBrushAt + Vec2{30, 20};
  b.h.finger(engine::FingerAction::down, at);
  const Vec2 finger = b.canvas->screen_to_canvas(at);
  const Vec3 expected = b.canvas->canvas_to_world(finger - b.brush->Bristles);
  const Vec3 now = b.brush_object->world_position();
  EXPECT_NEAR(now.x, expected.x, 1e-4f);
  EXPECT_NEAR(now.y, expected.y, 1e-4f);
}

TYPED_TEST(BrushTool, ItsSoundRunsFromDragBeginToDragEnd) {
  BrushBench<TypeParam> b;
  b.h.finger(engine::FingerAction::down, kBrushAt);
  EXPECT_TRUE(b.h.audio_actions(*b.brush_object).empty());
  b.h.finger(engine::FingerAction::move, kBrushAt - Vec2{50, 0});
  EXPECT_EQ(b.h.audio_actions(*b.brush_object), (std::vector<std::string>{"play"}));
  b.h.finger(engine::FingerAction::up, kBrushAt - Vec2{50, 0});
  EXPECT_EQ(b.h.audio_actions(*b.brush_object), (std::vector<std::string>{"play", "stop"}));
}

TYPED_TEST(BrushTool, RubbingTheWholeLayerEndsTheBrushShowsTheDrierAndPutsTheDirtAway) {
  BrushBench<TypeParam> b;
  b.rub(kBrushAt, kDirtCentre);
  EXPECT_EQ(b.handler->Progress, 100);
  EXPECT_TRUE(b.dryer->active_self());
  EXPECT_FALSE(b.drag().enabled());
  EXPECT_TRUE(cleaning_testing::playing(*b.brush_object, "Close"));
  EXPECT_FALSE(b.dirt->active_self());
}

TYPED_TEST(BrushTool, TheHandlerRoundsToTheNearestPercentWithHalvesToEvenAndEndsTheBrushAt100) {
  struct Case {
    float share;
    int progress;
    bool ends;
  };
  for (const Case& c : {Case{0.5f, 50, false}, Case{0.985f, 98, false}, Case{0.994f, 99, false},
                        Case{0.995f, 100, true}, Case{0.9951f, 100, true}, Case{1.0f, 100, true}}) {
    BrushBench<TypeParam> b;
    b.handler->report(c.share);
    EXPECT_EQ(b.handler->Progress, c.progress) << c.share;
    EXPECT_EQ(b.dryer->active_self(), c.ends) << c.share;
    EXPECT_EQ(b.dirt->active_self(), !c.ends) << c.share;
  }
}

}  // namespace
