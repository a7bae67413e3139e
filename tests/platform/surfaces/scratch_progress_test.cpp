// The progress reporter: the erased share goes to the handlers at most once a
// frame, only when it changed, and reaches exactly 1 when the dirt is gone.
#include "platform/surfaces/scratch_progress.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/surfaces/surface_scene.h"

namespace {

using engine::Vec2;
using surfaces::ScratchProgress;
using surfaces::ScratchSurface;
using surfaces::Shape;
using surfaces_test::SurfaceScene;

struct Report {
  std::uint64_t frame;
  float share;
};

// A 256 x 256 dirt layer on a 64 x 64 mask (4 canvas units a pixel) with its reporter.
struct Layer {
  // The reporter is not wired to a surface, so it uses the one on its own object. The brush radius
  // of 12 is 3 mask pixels.
  explicit Layer(SurfaceScene& s) : scene(s), object(s.element("Dirt", {256, 256})) {
    surface = &object.add<ScratchSurface>();
    surface->set_resolution(64, 64);
    surface->brush_radius = 12;
    progress = &object.add<ScratchProgress>();
  }
  // The handler captures this, so the Layer must not be moved or copied once it records. Reports
  // from before this call are missed, which is why the tests record before the first touch.
  void record() {
    progress->subscribe([this](float share) { reports.push_back({scene.h.world.time().frame, share}); });
  }
  // Rows of swipes, 8 canvas units apart, between two x values.
  void sweep(float from_x, float to_x, float bottom = -132, float top = 132) {
    for (float y = bottom; y <= top; y += 8)
      scene.swipe(SurfaceScene::screen({from_x, y}), SurfaceScene::screen({to_x, y}), 6);
  }
  SurfaceScene& scene;
  engine::GameObject& object;
  ScratchSurface* surface;
  ScratchProgress* progress;
  std::vector<Report> reports;
};

TEST(ScratchProgress, SweepingTheWholeLayerReachesExactlyOne) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.record();
  layer.sweep(-150, 150);
  ASSERT_FALSE(layer.reports.empty());
  // An exact comparison is right here: the share is erased over countable pixels, and a count
  // divided by itself is 1 without rounding.
  EXPECT_EQ(layer.reports.back().share, 1.0f);
  EXPECT_EQ(layer.progress->progress(), 1.0f);
  EXPECT_EQ(layer.progress->last_reported(), 1.0f);
  EXPECT_EQ(layer.surface->erased_pixels(), layer.surface->countable_pixels());
  // Starts at the second report so that there is one before it to compare with.
  for (std::size_t i = 1; i < layer.reports.size(); ++i) {
    EXPECT_GT(layer.reports[i].share, layer.reports[i - 1].share) << "rises and reports only changes";
    EXPECT_GT(layer.reports[i].frame, layer.reports[i - 1].frame) << "at most one report a frame";
  }
  EXPECT_GT(layer.reports.front().share, 0.0f);
}

TEST(ScratchProgress, TheShareIsTheErasedPartOfTheCountablePixels) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.record();
  scene.press(SurfaceScene::screen({0, 0}));
  ASSERT_EQ(layer.reports.size(), 1u);
  std::size_t erased = 0;
  // Counts the uncovered mask pixels one by one, so that the reported share is checked against the
  // mask itself and not against the surface's own counter.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) erased += layer.surface->covered(x, y) ? 0 : 1;
  EXPECT_GT(erased, 0u);
  EXPECT_FLOAT_EQ(layer.reports[0].share, static_cast<float>(erased) / (64.0f * 64.0f));
}

TEST(ScratchProgress, NothingIsReportedWhileTheShareStaysTheSame) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.record();
  scene.h.step(3);
  EXPECT_TRUE(layer.reports.empty()) << "no report before anything is erased";
  scene.press(SurfaceScene::screen({0, 0}));
  scene.h.step(5);  // held still
  EXPECT_EQ(layer.reports.size(), 1u);
  // The nearest pixel centres of the next column are at 14, 2 and 14, -2, about 12.2 units from
  // the new position and so beyond the brush radius of 12.
  scene.slide(SurfaceScene::screen({2, 0}));  // inside what is already erased
  scene.lift(SurfaceScene::screen({2, 0}));
  scene.h.step(5);
  EXPECT_EQ(layer.reports.size(), 1u);
}

TEST(ScratchProgress, SeveralFingerEventsInOneFrameGiveOneReport) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.record();
  // Pushed straight into the input, since press and slide of the scene would step a frame for each
  // event.
  engine::Input& input = scene.h.world.input();
  input.push({engine::FingerAction::down, SurfaceScene::screen({-100, 0})});
  input.push({engine::FingerAction::move, SurfaceScene::screen({-20, 0})});
  input.push({engine::FingerAction::move, SurfaceScene::screen({60, 0})});
  scene.h.step();
  EXPECT_EQ(layer.reports.size(), 1u);
}

TEST(ScratchProgress, ADisabledReporterStaysQuietAndCatchesUpWhenEnabled) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.record();
  layer.progress->set_enabled(false);
  // The surface goes on being erased while its reporter is off; only the telling stops.
  scene.swipe(SurfaceScene::screen({-100, 0}), SurfaceScene::screen({100, 0}), 4);
  EXPECT_TRUE(layer.reports.empty());
  layer.progress->set_enabled(true);
  scene.h.step();
  ASSERT_EQ(layer.reports.size(), 1u);
  // The missed changes arrive as one report with the present share, not one after the other.
  EXPECT_EQ(layer.reports[0].share, layer.surface->erased_fraction());
  scene.h.step(3);
  EXPECT_EQ(layer.reports.size(), 1u);
}

struct ShapeCase {
  std::string name;
  Shape (*shape)();
  float from_x;  // the sweep, canvas units
  float to_x;
  float bottom;
  float top;
  float expected;  // share at the end
  Vec2 still_covered;  // a mask pixel the sweep never reaches
};

// Corners are fractions of the rectangle, so x = 0.5 is the edge between mask columns 31 and 32.
Shape left_half() { return Shape::from_polygon({{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}); }
Shape top_half_picture() {
  ui::PixelBuffer picture(1, 2);
  // Four bytes a pixel, so byte 3 is the alpha of the first one.
  picture.rgba[3] = 255;  // the top pixel; the bottom one is clear
  return Shape::from_alpha(picture);
}

class ShapeLimits : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeLimits, OnlyPixelsInsideTheShapeCount) {
  const ShapeCase& c = GetParam();
  SurfaceScene scene;
  Layer layer(scene);
  layer.surface->set_shape(c.shape());
  // Either shape takes half of the 64 x 64 mask, by columns or by rows.
  EXPECT_EQ(layer.surface->countable_pixels(), 64u * 32u) << c.name;
  layer.record();
  layer.sweep(c.from_x, c.to_x, c.bottom, c.top);
  EXPECT_EQ(layer.progress->progress(), c.expected) << c.name;
  // Expected is written as exactly 0 or 1, so comparing floats with == is sound. A sweep outside
  // the shape erases mask pixels too, but none that count, so the handler must not be called at
  // all.
  if (c.expected == 0) {
    EXPECT_TRUE(layer.reports.empty()) << c.name;
  } else {
    ASSERT_FALSE(layer.reports.empty()) << c.name;
    EXPECT_EQ(layer.reports.back().share, c.expected) << c.name;
  }
  // Shows that a share of 1 came from the shape and not from an erased layer.
  EXPECT_TRUE(layer.surface->covered(static_cast<int>(c.still_covered.x), static_cast<int>(c.still_covered.y)))
      << c.name << ": the sweep did not erase everything";
}

// The sweeps allow for the brush radius of 12. Ending at x = -6 reaches 6 and so covers the left
// half up to its edge at 0, while starting at 16 reaches back to 4 and stays outside. In the last
// case the rows step by 8 from -132 and stop at -20, which reaches up to -8, short of the
// picture's top half.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeLimits,
    ::testing::Values(ShapeCase{"left half erased", left_half, -150, -6, -132, 132, 1.0f, {63, 30}},
                      ShapeCase{"outside the left half only", left_half, 16, 150, -132, 132, 0.0f, {10, 30}},
                      ShapeCase{"top half of a picture erased", top_half_picture, -150, 150, 6, 132, 1.0f, {30, 63}},
                      ShapeCase{"below the picture's top half", top_half_picture, -150, 150, -132, -16, 0.0f, {30, 5}}),
    [](const auto& info) {
      // "below the picture's top half" turns into below_the_picture_s_top_half, as a test name
      // takes neither blanks nor apostrophes.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(ScratchProgress, TheShapeDecidesWhichMaskPixelsCount) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.surface->set_shape(left_half());
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(layer.surface->counts(x, y), x < 32) << x << "," << y;
  // A default shape lifts the limit: the right half counts again.
  layer.surface->set_shape(Shape());
  EXPECT_TRUE(layer.surface->counts(63, 63));
  EXPECT_EQ(layer.surface->countable_pixels(), 64u * 64u);
}

TEST(ScratchProgress, AShapeWithNoPixelNeverReportsProgress) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.surface->set_shape(Shape::from_polygon({}));
  layer.record();
  scene.swipe(SurfaceScene::screen({-100, 0}), SurfaceScene::screen({100, 0}), 4);
  EXPECT_EQ(layer.surface->countable_pixels(), 0u);
  // With no pixel to count the share would be 0 / 0; it has to be 0 and not a NaN, which would
  // compare as changed from any earlier value.
  EXPECT_EQ(layer.progress->progress(), 0.0f);
  EXPECT_TRUE(layer.reports.empty());
}

TEST(ScratchProgress, AHandlerThatHidesTheReportersParentEndsTheReports) {
  // The game's handler: at a rounded 100 % it ends the brush and hides the parent
  // of the reporter's object; here at 20 %, with the surface elsewhere so it can
  // still be erased.
  SurfaceScene scene;
  engine::GameObject& dirt = scene.element("Dirt", {256, 256});
  auto& surface = dirt.add<ScratchSurface>();
  surface.set_resolution(64, 64);
  surface.brush_radius = 12;
  engine::GameObject& holder = scene.h.object("Holder");
  engine::GameObject& reporter_object = scene.h.object("Reporter", &holder);
  auto& progress = reporter_object.add<ScratchProgress>();
  // Wired by hand because the surface sits on another object, which stays active when the holder
  // is hidden.
  progress.surface = surface.self<ScratchSurface>();
  std::vector<float> heard;
  progress.subscribe([&](float share) {
    heard.push_back(share);
    // Runs inside a report, so the reporter is hidden while it is still calling its handlers. A
    // share of 0.196 already ends it, as 19.6 rounds to 20.
    if (std::nearbyint(share * 100) >= 20) holder.set_active(false);
  });
  for (float y = -132; y <= 132; y += 8)
    scene.swipe(SurfaceScene::screen({-150, y}), SurfaceScene::screen({150, y}), 6);
  ASSERT_FALSE(heard.empty());
  EXPECT_GE(std::nearbyint(heard.back() * 100), 20);
  // The last share heard is the first to reach the limit; those before it were below, so nothing
  // came through after the hiding.
  for (std::size_t i = 0; i + 1 < heard.size(); ++i) EXPECT_LT(std::nearbyint(heard[i] * 100), 20);
  EXPECT_EQ(surface.erased_fraction(), 1.0f) << "the surface went on being erased";
  EXPECT_LT(progress.last_reported(), 1.0f);
}

TEST(ScratchProgress, UnsubscribedHandlersHearNothingMore) {
  SurfaceScene scene;
  Layer layer(scene);
  int first = 0, second = 0;
  const int id = layer.progress->subscribe([&](float) { ++first; });
  layer.progress->subscribe([&](float) { ++second; });
  scene.press(SurfaceScene::screen({-100, 0}));
  layer.progress->unsubscribe(id);
  scene.slide(SurfaceScene::screen({0, 0}));
  EXPECT_EQ(first, 1);
  // The second handler hears both strokes; removing the first must not disturb it.
  EXPECT_EQ(second, 2);
}

TEST(ScratchProgress, HandlersMayChangeTheSubscriptionsWhileAReportRuns) {
  SurfaceScene scene;
  Layer layer(scene);
  int self_removing = 0, late = 0, other = 0;
  // Captured by reference, since the id is known only when subscribe has returned, after the
  // handler was made.
  int self_id = 0;
  self_id = layer.progress->subscribe([&](float) {
    ++self_removing;
    // The handler goes on using its captures after removing itself, so the reporter has to keep
    // the running function alive until it returns, and its walk over the handlers must survive
    // both the removal and the addition.
    layer.progress->unsubscribe(self_id);
    layer.progress->subscribe([&](float) { ++late; });
  });
  const int other_id = layer.progress->subscribe([&](float) { ++other; });
  scene.press(SurfaceScene::screen({-100, 0}));
  EXPECT_EQ(self_removing, 1);
  EXPECT_EQ(late, 0) << "a handler added during a report hears the next one";
  EXPECT_EQ(other, 1);
  scene.slide(SurfaceScene::screen({0, 0}));
  EXPECT_EQ(self_removing, 1);
  // The second report reaches the handler added during the first, while the one that removed
  // itself stays at 1.
  EXPECT_EQ(late, 1);
  EXPECT_EQ(other, 2);
  layer.progress->unsubscribe(other_id);
  scene.slide(SurfaceScene::screen({100, 0}));
  EXPECT_EQ(other, 2);
}

TEST(ScratchProgress, AFailingHandlerCostsOnlyItsOwnCall) {
  SurfaceScene scene;
  Layer layer(scene);
  int heard = 0;
  // Subscribed first, so its exception comes before the other handler's turn and would cut that
  // off if it were not caught per call.
  layer.progress->subscribe([](float) { throw std::runtime_error("handler broke"); });
  layer.progress->subscribe([&](float) { ++heard; });
  scene.press(SurfaceScene::screen({0, 0}));
  scene.slide(SurfaceScene::screen({50, 0}));
  EXPECT_EQ(heard, 2);
  // One error for each of the two strokes: a handler that throws stays subscribed and is called
  // again.
  EXPECT_EQ(scene.h.count_log(engine::LogLevel::error), 2);
  EXPECT_TRUE(scene.h.logged("handler broke"));
}

TEST(ScratchProgress, CoveringTheLayerAgainReportsZero) {
  SurfaceScene scene;
  Layer layer(scene);
  layer.record();
  scene.press(SurfaceScene::screen({0, 0}));
  scene.lift(SurfaceScene::screen({0, 0}));
  layer.surface->cover_all();
  scene.h.step();
  // The first report is the press, the second the drop back to 0. Zero is reported here because it
  // differs from the last share told; an untouched layer reports nothing.
  ASSERT_EQ(layer.reports.size(), 2u);
  EXPECT_EQ(layer.reports[1].share, 0.0f);
}

// A behaviour that subscribes when it starts, as the game's handler does.
class Listener : public engine::Component {
 public:
  std::vector<float> heard;
  void on_started() override {
    // Looks the reporter up on its own object and uses it unchecked, so a Listener needs a
    // ScratchProgress beside it.
    object().get<ScratchProgress>()->subscribe([this](float share) { heard.push_back(share); });
  }
};

TEST(ScratchProgress, ABehaviourSubscribingWhenItStartsHearsTheFirstStroke) {
  SurfaceScene scene;
  engine::GameObject* dirt = nullptr;
  scene.h.world.build([&] {
    dirt = &scene.element("Dirt", {256, 256});
    dirt->add<ScratchSurface>();
    dirt->add<ScratchProgress>();
    dirt->add<Listener>();
  });
  scene.press(SurfaceScene::screen({0, 0}));
  // Exactly one entry: the subscription was in place before the first stroke, and it was made
  // once.
  ASSERT_EQ(dirt->get<Listener>()->heard.size(), 1u);
  EXPECT_GT(dirt->get<Listener>()->heard[0], 0.0f);
}

TEST(ScratchProgress, ACopyKeepsItsSurfaceInTheCopyButNoHandlers) {
  SurfaceScene scene;
  engine::GameObject& pouch = scene.element("Pouch", {256, 256});
  engine::GameObject& dirt = scene.element("Dirt", {256, 256}, {}, &pouch);
  auto& surface = dirt.add<ScratchSurface>();
  engine::GameObject& reporter = scene.h.object("Reporter", &pouch);
  auto& progress = reporter.add<ScratchProgress>();
  // Points to a sibling inside the pouch, so the copy has to be pointed to the sibling's copy, not
  // left on the original surface.
  progress.surface = surface.self<ScratchSurface>();
  int original_heard = 0;
  progress.subscribe([&](float) { ++original_heard; });
  engine::GameObject& twin = scene.h.world.instantiate(pouch, &scene.canvas());
  // Moves the twin to x from 472 to 728, clear of the original, so that the press below erases the
  // twin alone.
  twin.get<ui::RectTransform>()->set_anchored_position({600, 0});
  auto* twin_progress = twin.find_child("Reporter")->get<ScratchProgress>();
  auto* twin_surface = twin.find_child("Dirt")->get<ScratchSurface>();
  EXPECT_EQ(twin_progress->surface.get(), twin_surface);
  std::vector<float> twin_heard;
  twin_progress->subscribe([&](float share) { twin_heard.push_back(share); });
  scene.press(SurfaceScene::screen({600, 0}));
  // A copied handler would have counted here, since it would still refer to the original's
  // counter.
  EXPECT_EQ(original_heard, 0);
  ASSERT_EQ(twin_heard.size(), 1u);
  EXPECT_EQ(twin_heard[0], twin_surface->erased_fraction());
}

}  // namespace
