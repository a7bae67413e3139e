/*
 * Drives the brushing step with finger input in a loaded scene and checks what the dirt layer, the
 * brush's sound and the hidden drier do in answer. The bench adds the records, loads a scene whose
 * builder fills its pointers, steps once and empties the recordings, so a test sees just what its
 * own input causes. Strokes go through the world's input, and the results are read back from
 * component state, the log and the recorded audio actions. Every test makes a bench of its own, so
 * no scratched dirt carries over.
 */
#include "level2/Level2Brush.h"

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
#include "tests/level2/level2_world.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// One canvas unit is one screen pixel from the screen's centre.
constexpr Vec2 kBrushAt{960 + 600, 540};
// The dirt gets a size but no anchored position, so it stays centred on the canvas, which is this
// screen pixel.
constexpr Vec2 kDirtCentre{960, 540};

// The brushing step of a "Level2" scene: the dirt layer of pouch 0 (child 0 of
// Scratch[0], with the scratch-off surface, its reporter and the game's handler),
// the brush beside it and the hidden drier.
struct BrushBench {
  // The object pointers are null until load_scene_now runs build(). The log is emptied last
  // because a test searches it for "True" and "False", and lines from the set-up must not satisfy
  // that search.
  BrushBench() {
    h.add_records();
    h.world.scenes().add("Level2", [this](engine::World&) { build(); });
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
    // From the centre of the 400 by 400 layer to a corner is about 283 units, so a brush of 300
    // held at the centre covers the whole layer in one dab.
    surface->brush_radius = 300;
    layer.add<surfaces::ScratchProgress>();
    layer.add<ScratchProgressHandler>();
    dryer = &h.object("AirGun", &canvas_object);
    dryer->set_active(false);
    brush_object = &h.object("Brush", &canvas_object);
    auto& rect = brush_object->add<ui::RectTransform>();
    rect.size = {100, 100};
    // The same 600 units as in kBrushAt. With a size of 100 the brush covers 550 to 650 across, so
    // a press at kBrushAt lands on it.
    rect.set_anchored_position({600, 0});
    brush_object->add<ui::Image>();
    auto& drag = brush_object->add<MyDragScript>();
    drag.canvas = canvas->self<ui::Canvas>();
    drag.ClampType = Clamping::NonClamp;
    brush_object->add<ui::CanvasGroup>();
    level2_testing::add_audio(*brush_object, "brush.wav", true);
    level2_testing::add_tweens(*brush_object, {"Close"});
    brush = &brush_object->add<Level2Brush>();
    brush->Scratch = {dirt->ref()};
    brush->Dryer = dryer->ref();
  }

  // Takes eight world steps, since finger() steps after every event. From kBrushAt to kDirtCentre
  // the six moves are 100 pixels apart, and the last one lands exactly on the target before the
  // finger lifts there.
  void rub(Vec2 from, Vec2 to) {
    h.finger(engine::FingerAction::down, from);
    for (int k = 1; k <= 6; ++k) h.finger(engine::FingerAction::move, from + (to - from) * (k / 6.0f));
    h.finger(engine::FingerAction::up, to);
  }

  level2_testing::Level2World h;
  ui::Canvas* canvas = nullptr;
  GameObject *dirt = nullptr, *dryer = nullptr, *brush_object = nullptr;
  surfaces::ScratchSurface* surface = nullptr;
  Level2Brush* brush = nullptr;
};

TEST(Level2Brush, AtCreationItIsTheBrushWithTheDragCanvasAndTheDirtCannotBeErased) {
  BrushBench b;
  EXPECT_EQ(engine::instance_of<Level2Brush>(b.h.world).get(), b.brush);
  EXPECT_EQ(b.brush->canvas, b.canvas->self<ui::Canvas>());
  EXPECT_FALSE(b.surface->enabled());
}

TEST(Level2Brush, TheDirtComesOffOnlyWhileTheBrushIsHeldAndTheBrushJumpsUnderTheFinger) {
  BrushBench b;
  // Off the brush's middle but inside its 50-unit half size, so the press still hits it and the
  // jump to the finger can be measured.
  const Vec2 at = kBrushAt + Vec2{30, 20};
  const float z = b.brush_object->world_position().z;
  b.h.finger(engine::FingerAction::down, at);
  EXPECT_TRUE(b.surface->enabled());
  EXPECT_TRUE(b.h.logged("True"));
  const engine::Vec3 expected = b.canvas->canvas_to_world(b.canvas->screen_to_canvas(at));
  EXPECT_NEAR(b.brush_object->world_position().x, expected.x, 1e-4f);
  EXPECT_NEAR(b.brush_object->world_position().y, expected.y, 1e-4f);
  // Compared exactly: the jump may change x and y, but depth must be left as it was.
  EXPECT_EQ(b.brush_object->world_position().z, z);
  b.h.finger(engine::FingerAction::up, at);
  EXPECT_FALSE(b.surface->enabled());
  EXPECT_TRUE(b.h.logged("False"));
}

TEST(Level2Brush, ItSoundsFromDragBeginToDragEnd) {
  BrushBench b;
  b.h.finger(engine::FingerAction::down, kBrushAt);
  b.h.finger(engine::FingerAction::move, kBrushAt - Vec2{50, 0});
  EXPECT_EQ(b.h.audio_actions(*b.brush_object), (std::vector<std::string>{"play"}));
  b.h.finger(engine::FingerAction::up, kBrushAt - Vec2{50, 0});
  EXPECT_EQ(b.h.audio_actions(*b.brush_object), (std::vector<std::string>{"play", "stop"}));
}

TEST(Level2Brush, RubbingTheWholeLayerOffEndsTheBrushAndShowsTheAirGun) {
  BrushBench b;
  b.rub(kBrushAt, kDirtCentre);
  EXPECT_TRUE(b.dryer->active_self());
  EXPECT_FALSE(b.brush_object->get<MyDragScript>()->enabled());
  EXPECT_TRUE(level2_testing::playing(*b.brush_object, "Close"));
  EXPECT_FALSE(b.dirt->active_self());
}

}  // namespace
