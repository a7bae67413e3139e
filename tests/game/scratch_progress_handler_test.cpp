/*
 * Sends progress values straight to ScratchProgressHandler and checks what a full report does. A
 * report of 1.0 ends the brush registered last and hides the dirt object above the handler's
 * layer, while 0.99 does nothing. Brushes register themselves on creation, so the order in which a
 * test adds them decides which one is ended.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/BrushEnding.h"
#include "game/ScratchProgressHandler.h"
#include "platform/surfaces/scratch_progress.h"
#include "tests/support/harness.h"

namespace {

// Counts its endings, so a test can tell one ending from none or from several.
struct CountingBrush : level_kit::BrushEnding {
  int ended = 0;
  void on_created() override { register_as_level_brush(); }
  void EndBrush() override { ++ended; }
};

// A dirt group whose layer carries the progress reporter and the game's handler,
// in a scene of the given name: the handler must not care which level it is in.
struct DirtLayer {
  explicit DirtLayer(const std::string& scene) {
    h.world.scenes().add(scene, [this](engine::World&) {
      dirt = &h.object("Dirt");
      engine::GameObject& layer = h.object("Layer", dirt);
      layer.add<surfaces::ScratchProgress>();
      handler = &layer.add<ScratchProgressHandler>();
    });
    // Loading the scene runs the builder above, which fills in dirt and handler; neither can be
    // used before this.
    h.world.load_scene_now(0);
  }
  CountingBrush& add_brush(const std::string& name) { return h.object(name).add<CountingBrush>(); }

  testing_support::Harness h;
  engine::GameObject* dirt = nullptr;
  ScratchProgressHandler* handler = nullptr;
};

TEST(ScratchProgressHandler, EndsTheBrushCreatedLastInAnyLevel) {
  for (const char* scene : {"Level1", "Level2"}) {
    DirtLayer d(scene);
    CountingBrush& first = d.add_brush("FirstBrush");
    CountingBrush& last = d.add_brush("LastBrush");
    d.handler->report(0.99f);
    EXPECT_EQ(last.ended, 0) << scene;
    d.handler->report(1.0f);
    EXPECT_EQ(first.ended, 0) << scene;
    EXPECT_EQ(last.ended, 1) << scene;
    EXPECT_FALSE(d.dirt->active_self()) << scene;
  }
}

TEST(ScratchProgressHandler, WithoutABrushTheFullReportIsAContentFaultAndTheDirtStays) {
  DirtLayer d("Level2");
  EXPECT_THROW(d.handler->report(1.0f), std::logic_error);
  // The missing brush has to be noticed before the dirt is hidden, so a failed report leaves the
  // scene as it was.
  EXPECT_TRUE(d.dirt->active_self());
}

TEST(ScratchProgressHandler, ABrushThatIsGoneIsNotEnded) {
  DirtLayer d("Level2");
  CountingBrush& brush = d.add_brush("Brush");
  // The destroyed brush was the registered one; after a frame its registration must count as no
  // brush at all.
  d.h.world.destroy(brush.object());
  d.h.step();
  EXPECT_THROW(d.handler->report(1.0f), std::logic_error);
}

}  // namespace
