// The scratch-off surface: the brush erases the cover under the finger while the
// surface is live, along the path between frames, wherever the element sits.
#include "platform/surfaces/scratch_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/surfaces/surface_scene.h"

namespace {

using engine::Vec2;
using surfaces::ScratchSurface;
using surfaces_test::SurfaceScene;

// Asks covered() about each pixel instead of using the surface's own running count, so a test can
// hold one against the other.
std::size_t covered_count(const ScratchSurface& s) {
  std::size_t n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) n += s.covered(x, y) ? 1 : 0;
  return n;
}

// The centre of grid pixel (x, y) of a 256 x 256 grid on a 256 x 256 element
// centred on the screen, in canvas units from the screen centre.
Vec2 pixel_point(int x, int y) { return {-128 + x + 0.5f, 128 - y - 0.5f}; }

// Puts a surface on a 256 x 256 element. The default grid is 256 x 256 too, so one grid pixel is
// one canvas unit and the brush radius reads the same in both. Both members only refer to things
// made through the scene, so the scene has to be declared first in each test.
struct Dirt {
  explicit Dirt(SurfaceScene& scene, float radius = 10) : object(scene.element("Dirt", {256, 256})) {
    surface = &object.add<ScratchSurface>();
    surface->brush_radius = radius;
  }
  engine::GameObject& object;
  ScratchSurface* surface;
};

TEST(ScratchSurface, StartsFullyCoveredInWhite) {
  SurfaceScene scene;
  Dirt dirt(scene);
  const ScratchSurface& s = *dirt.surface;
  EXPECT_EQ(s.width(), ScratchSurface::kDefaultResolution);
  EXPECT_EQ(s.height(), ScratchSurface::kDefaultResolution);
  EXPECT_EQ(covered_count(s), 256u * 256u);
  EXPECT_EQ(s.countable_pixels(), 256u * 256u);
  EXPECT_EQ(s.erased_pixels(), 0u);
  EXPECT_EQ(s.erased_fraction(), 0.0f);
  ASSERT_TRUE(s.mask().pixels);
  // Covers colour and alpha alike: a covered pixel is opaque white. ASSERT stops at the first
  // wrong byte, where EXPECT could print up to 262144 failures.
  for (std::uint8_t byte : s.mask().pixels->rgba) ASSERT_EQ(byte, 255);
}

// The disc is centred on the middle of pixel (100, 60), so offsets between pixel indices are true
// distances: (109, 60) is 9 away and erased, (111, 60) is 11 away and kept, and (108, 68) is about
// 11.3 away, which a square brush would have taken. Pixels exactly 10 away are not probed one by
// one, since they sit on the rim.
TEST(ScratchSurface, APressErasesADiscUnderTheFinger) {
  SurfaceScene scene;
  Dirt dirt(scene, 10);
  scene.press(SurfaceScene::screen(pixel_point(100, 60)));
  const ScratchSurface& s = *dirt.surface;
  EXPECT_FALSE(s.covered(100, 60));
  EXPECT_FALSE(s.covered(109, 60));
  EXPECT_FALSE(s.covered(100, 51));
  EXPECT_TRUE(s.covered(111, 60));
  EXPECT_TRUE(s.covered(100, 71));
  EXPECT_TRUE(s.covered(108, 68));
  const std::size_t erased = 256u * 256u - covered_count(s);
  // The area of the disc is about 314. Counting pixel centres gives 317 with the twelve that lie
  // exactly on the rim and 305 without them, and the tolerance admits both.
  EXPECT_NEAR(static_cast<double>(erased), 3.14159 * 100, 12);
  EXPECT_EQ(s.erased_pixels(), erased) << "the running count agrees with the mask";
  // Pixels are stored row by row with four bytes each, so this one starts at (60 * 256 + 100) * 4
  // = 61840 and its alpha is byte 61843. Erasing clears the alpha and leaves the colour bytes
  // alone.
  EXPECT_EQ(s.mask().pixels->rgba[(60 * 256 + 100) * 4 + 3], 0);
  EXPECT_EQ(s.mask().pixels->rgba[(60 * 256 + 100) * 4 + 0], 255) << "erased pixels stay white";
}

struct IdleCase {
  std::string name;
  // A plain function pointer, so the lambdas in the case list cannot capture anything; whatever
  // they change must come in through the two parameters.
  void (*prepare)(SurfaceScene&, Dirt&);
  // True runs a press and two slides over the element; false only lets frames pass with no touch.
  bool press;
};

class NothingErased : public ::testing::TestWithParam<IdleCase> {};

TEST_P(NothingErased, WhileTheSurfaceIsOffOrTheFingerIsUp) {
  const IdleCase& c = GetParam();
  SurfaceScene scene;
  Dirt dirt(scene);
  c.prepare(scene, dirt);
  // Read after prepare, so that only what the touch does is compared, not what the preparation may
  // have done to the mask.
  const std::uint64_t revision = dirt.surface->mask().pixels->revision;
  if (c.press) {
    scene.press(SurfaceScene::screen({0, 0}));
    // The slides cross the middle of the element, so a live surface would lose a wide stripe here.
    // The cases pass only because the surface is idle, not because the finger missed.
    scene.slide(SurfaceScene::screen({60, 30}));
    scene.slide(SurfaceScene::screen({-60, -30}));
  } else {
    scene.h.step(5);
  }
  EXPECT_EQ(covered_count(*dirt.surface), 256u * 256u) << c.name;
  EXPECT_EQ(dirt.surface->erased_pixels(), 0u) << c.name;
  // Checked besides the counts because the revision also has to stay put when no pixel flips.
  EXPECT_EQ(dirt.surface->mask().pixels->revision, revision) << c.name;
}

// The squashed case has a height scale of 0, so all rows fall on one line and a canvas point
// cannot be turned back into a grid row by dividing by the scale. It has to end with nothing
// erased.
INSTANTIATE_TEST_SUITE_P(
    Idle, NothingErased,
    ::testing::Values(IdleCase{"surface disabled", [](SurfaceScene&, Dirt& d) { d.surface->set_enabled(false); }, true},
                      IdleCase{"object hidden", [](SurfaceScene&, Dirt& d) { d.object.set_active(false); }, true},
                      IdleCase{"canvas hidden", [](SurfaceScene& s, Dirt&) { s.canvas().set_active(false); }, true},
                      IdleCase{"finger never down", [](SurfaceScene&, Dirt&) {}, false},
                      IdleCase{"element squashed flat", [](SurfaceScene&, Dirt& d) { d.object.set_local_scale({1, 0, 1}); },
                               true}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in these suffixes, so "finger
      // never down" becomes finger_never_down. Two case names must not become equal after the
      // replacement. The cast is needed because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The element reaches up to y = 128 and the whole path runs at y = 300, leaving 172 units of room
// for a brush of radius 10. The finger still passes over the element's x range, so a check of x
// alone would fail this test.
TEST(ScratchSurface, AFingerFarFromTheElementErasesNothing) {
  SurfaceScene scene;
  Dirt dirt(scene);
  scene.press(SurfaceScene::screen({400, 300}));
  scene.slide(SurfaceScene::screen({-400, 300}));
  EXPECT_EQ(covered_count(*dirt.surface), 256u * 256u);
}

TEST(ScratchSurface, ABrushOverTheEdgeErasesOnlyWhatItCovers) {
  SurfaceScene scene;
  Dirt dirt(scene, 10);
  scene.press(SurfaceScene::screen({-128 - 4, 0}));  // the finger 4 units left of the element
  // The finger is at grid position (-4, 128). The centre of pixel 0 is 4.5 to its right and that
  // of pixel 4 is 8.5, both within the radius of 10; pixel 7 is 11.5 away and stays.
  EXPECT_FALSE(dirt.surface->covered(0, 128));
  EXPECT_FALSE(dirt.surface->covered(4, 128));
  EXPECT_TRUE(dirt.surface->covered(7, 128));
}

struct FastStroke {
  std::string name;
  // Measured from the top left corner of the grid with y downwards, so whole numbers fall on pixel
  // corners, not centres. Values outside 0 to 256 lie off the element.
  Vec2 from;  // grid pixels
  Vec2 to;
};

class FastStrokes : public ::testing::TestWithParam<FastStroke> {};

TEST_P(FastStrokes, ErasingAlongAOneFrameJumpLeavesNoGap) {
  const FastStroke& c = GetParam();
  SurfaceScene scene;
  Dirt dirt(scene, 3);
  // Flips y because the canvas has y upwards: grid (2, 100) becomes canvas (-126, 28).
  const auto at = [](Vec2 g) { return SurfaceScene::screen({-128 + g.x, 128 - g.y}); };
  scene.press(at(c.from));
  scene.slide(at(c.to));
  // Every pixel whose centre lies within 2.5 px of the path is gone.
  const Vec2 d = c.to - c.from;
  // Must not be zero, as its square is a divisor below; each case therefore needs two different
  // end points.
  const float length = d.length();
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const Vec2 p{x + 0.5f - c.from.x, y + 0.5f - c.from.y};
      // The fraction of the path at which the pixel comes closest, clamped so that the ends are
      // round. In the "across" case pixel (255, 100) gives 253.5 / 252, which is cut to 1, and its
      // distance to the end point is about 1.58.
      const float t = std::clamp((p.x * d.x + p.y * d.y) / (length * length), 0.0f, 1.0f);
      const Vec2 off = p - d * t;
      const float distance = off.length();
      // Within half a pixel of the brush radius of 3 either answer is accepted; nearer pixels must
      // be erased and farther ones kept.
      if (distance > 2.5f && distance < 3.5f) continue;
      ASSERT_EQ(dirt.surface->covered(x, y), distance >= 3.5f) << c.name << " pixel " << x << "," << y;
    }
}

// "from outside in" presses 50 pixels left of the element, where the disc touches nothing. The
// start point still has to be remembered, or the stretch from the left edge to the finger would
// stay covered.
INSTANTIATE_TEST_SUITE_P(Strokes, FastStrokes,
                         ::testing::Values(FastStroke{"across", {2, 100}, {254, 100}}, FastStroke{"down", {40, 1}, {40, 255}},
                                           FastStroke{"diagonal", {3, 5}, {250, 251}},
                                           FastStroke{"shallow", {10, 200}, {245, 180}},
                                           FastStroke{"from outside in", {-50, 30}, {120, 90}}));

TEST(ScratchSurface, ASlowDragErasesTheWholePathFrameByFrame) {
  SurfaceScene scene;
  Dirt dirt(scene, 4);
  scene.swipe(SurfaceScene::screen(pixel_point(20, 128)), SurfaceScene::screen(pixel_point(230, 128)), 30);
  for (int x = 20; x <= 230; ++x) EXPECT_FALSE(dirt.surface->covered(x, 128)) << x;
  // This pixel and the next one checked lie 10 pixels beyond the two ends of the drag, past the
  // brush radius of 4, so the stroke must not overshoot.
  EXPECT_TRUE(dirt.surface->covered(10, 128));
  EXPECT_TRUE(dirt.surface->covered(240, 128));
}

// The probe at x = 115 is 85 pixels from both touches, far outside either disc of radius 4. Only a
// line drawn from the old touch to the new one could erase it, so the last position must not
// survive a lift.
TEST(ScratchSurface, ANewPressStartsANewStroke) {
  SurfaceScene scene;
  Dirt dirt(scene, 4);
  scene.press(SurfaceScene::screen(pixel_point(30, 30)));
  scene.lift(SurfaceScene::screen(pixel_point(30, 30)));
  scene.press(SurfaceScene::screen(pixel_point(200, 30)));
  EXPECT_FALSE(dirt.surface->covered(30, 30));
  EXPECT_FALSE(dirt.surface->covered(200, 30));
  EXPECT_TRUE(dirt.surface->covered(115, 30)) << "no line joins two separate touches";
}

// The first slide after switching on again has to start afresh at x = 200, though the finger never
// left the screen. Pixel 160 is 40 away from there and would go if the stroke were joined to 120
// or 30. Pixel 210 is 10 away from both later positions, beyond the radius of 4, so its loss
// proves that joining resumes with the next slide.
TEST(ScratchSurface, ASurfaceSwitchedOffMidDragDoesNotJoinTheGap) {
  SurfaceScene scene;
  Dirt dirt(scene, 4);
  scene.press(SurfaceScene::screen(pixel_point(30, 50)));
  dirt.surface->set_enabled(false);
  scene.slide(SurfaceScene::screen(pixel_point(120, 50)));
  dirt.surface->set_enabled(true);
  scene.slide(SurfaceScene::screen(pixel_point(200, 50)));
  scene.slide(SurfaceScene::screen(pixel_point(220, 50)));
  EXPECT_FALSE(dirt.surface->covered(30, 50));
  EXPECT_TRUE(dirt.surface->covered(75, 50));
  EXPECT_TRUE(dirt.surface->covered(120, 50));
  EXPECT_TRUE(dirt.surface->covered(160, 50));
  EXPECT_FALSE(dirt.surface->covered(200, 50));
  EXPECT_FALSE(dirt.surface->covered(210, 50));
}

TEST(ScratchSurface, TheRevisionGrowsOnlyWhenPixelsFlip) {
  SurfaceScene scene;
  Dirt dirt(scene, 6);
  const std::uint64_t start = dirt.surface->mask().pixels->revision;
  scene.press(SurfaceScene::screen({0, 0}));
  const std::uint64_t after_press = dirt.surface->mask().pixels->revision;
  // One step for the whole disc: the revision counts changes to the mask, not flipped pixels. The
  // slide below likewise adds one for its whole path.
  EXPECT_EQ(after_press, start + 1);
  scene.h.step(3);  // held still: the same disc again, nothing new
  EXPECT_EQ(dirt.surface->mask().pixels->revision, after_press);
  scene.slide(SurfaceScene::screen({40, 0}));
  EXPECT_EQ(dirt.surface->mask().pixels->revision, after_press + 1);
}

// Element placements: pressing at a screen point erases exactly the grid pixels
// whose centres lie within the radius, measured in canvas units on the screen.
struct Placement {
  std::string name;
  Vec2 size;
  // A fraction of the size, with {0, 0} at the bottom left corner and {0.5, 0.5} in the middle.
  Vec2 pivot;
  // The point where the pivot lands, which is the middle of the element only when the pivot is
  // {0.5, 0.5}.
  Vec2 centre;  // in the parent, canvas units
  Vec2 scale;
  // Counter-clockwise, as y points upwards here.
  float degrees;
  // Applies to the element's offset in the parent as well as to its size.
  float parent_scale;
  int grid_w;
  int grid_h;
  Vec2 press;  // canvas units from the screen centre
};

// Works out the transform by hand, to have an expected value that doesn't come from the engine.
// The order matters: scale, turn, move, then the parent's scale. In the shrunk parent, pixel (0,
// 0) is at local (-127.5, 127.5), moves to (-87.5, 127.5) and ends at (-43.75, 63.75).
Vec2 canvas_point_of_pixel(const Placement& c, int x, int y) {
  const Vec2 min{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  // Row 0 is the top row, so y is counted down from the upper edge. On the coarse wide grid a cell
  // is 5 x 10 units and the centre of pixel (0, 0) is (-147.5, 70).
  const Vec2 local{min.x + (x + 0.5f) * c.size.x / c.grid_w, min.y + c.size.y - (y + 0.5f) * c.size.y / c.grid_h};
  const Vec2 scaled{local.x * c.scale.x, local.y * c.scale.y};
  const float a = c.degrees * 3.14159265358979f / 180.0f;
  // Turning comes after scaling; the other way round, the "turned and stretched" case would be
  // skewed.
  const Vec2 turned{scaled.x * std::cos(a) - scaled.y * std::sin(a), scaled.x * std::sin(a) + scaled.y * std::cos(a)};
  return (c.centre + turned) * c.parent_scale;
}

class Placements : public ::testing::TestWithParam<Placement> {};

TEST_P(Placements, TheBrushFollowsTheElementsTransform) {
  const Placement& c = GetParam();
  // In canvas units on the screen, whatever the element's scale. With a scale of 2 the disc is 5
  // grid pixels in radius, and in the half-size parent it is 20.
  constexpr float kRadius = 10;
  SurfaceScene scene;
  engine::GameObject& holder = scene.element("Holder", {50, 50});
  holder.set_local_scale({c.parent_scale, c.parent_scale, 1});
  engine::GameObject& dirt = scene.element("Dirt", c.size, {}, &holder);
  dirt.get<ui::RectTransform>()->pivot = c.pivot;
  dirt.get<ui::RectTransform>()->set_anchored_position(c.centre);
  dirt.set_local_scale({c.scale.x, c.scale.y, 1});
  dirt.set_local_euler({0, 0, c.degrees});
  auto& surface = dirt.add<ScratchSurface>();
  surface.brush_radius = kRadius;
  // Has to come before the press, because a new resolution covers the whole mask again.
  surface.set_resolution(c.grid_w, c.grid_h);
  scene.press(SurfaceScene::screen(c.press));
  int erased = 0;
  for (int y = 0; y < c.grid_h; ++y)
    for (int x = 0; x < c.grid_w; ++x) {
      const float d = (canvas_point_of_pixel(c, x, y) - c.press).length();
      // So close to the rim, rounding in the two calculations may decide differently.
      if (std::fabs(d - kRadius) < 0.01f) continue;
      ASSERT_EQ(surface.covered(x, y), d > kRadius) << c.name << " pixel " << x << "," << y << " at " << d;
      erased += d < kRadius ? 1 : 0;
    }
  // Guards against an empty check: if the press missed the element, each pixel would rightly be
  // covered and the loop would pass without testing the brush.
  EXPECT_GT(erased, 0) << c.name;
}

// The quarter turn takes the press at (30, 70) back to local (70, -30), and the mirrored case
// takes x = 50 back to -50, so a transform that is ignored or inverted the wrong way erases the
// wrong pixels.
INSTANTIATE_TEST_SUITE_P(
    Transforms, Placements,
    ::testing::Values(Placement{"plain", {256, 256}, {0.5f, 0.5f}, {0, 0}, {1, 1}, 0, 1, 256, 256, {30, -20}},
                      Placement{"moved", {256, 256}, {0.5f, 0.5f}, {-300, 150}, {1, 1}, 0, 1, 256, 256, {-290, 160}},
                      Placement{"pivot bottom left", {256, 256}, {0, 0}, {0, 0}, {1, 1}, 0, 1, 256, 256, {100, 50}},
                      Placement{"scaled up", {256, 256}, {0.5f, 0.5f}, {0, 0}, {2, 2}, 0, 1, 256, 256, {60, -40}},
                      Placement{"stretched", {256, 256}, {0.5f, 0.5f}, {0, 0}, {2, 1}, 0, 1, 256, 256, {60, -40}},
                      Placement{"quarter turn", {256, 128}, {0.5f, 0.5f}, {0, 0}, {1, 1}, 90, 1, 128, 64, {30, 70}},
                      Placement{"turned and stretched", {200, 200}, {0.5f, 0.5f}, {20, 0}, {1.5f, 0.75f}, 30, 1, 100, 100,
                                {40, 20}},
                      Placement{"mirrored", {256, 256}, {0.5f, 0.5f}, {0, 0}, {-1, 1}, 0, 1, 256, 256, {50, 10}},
                      Placement{"in a shrunk parent", {256, 256}, {0.5f, 0.5f}, {40, 0}, {1, 1}, 0, 0.5f, 256, 256, {30, 5}},
                      Placement{"coarse wide grid", {300, 150}, {0.5f, 0.5f}, {0, 0}, {1, 1}, 0, 1, 60, 15, {-40, 20}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(ScratchSurface, ANewResolutionCoversEverythingAgain) {
  SurfaceScene scene;
  Dirt dirt(scene);
  scene.press(SurfaceScene::screen({0, 0}));
  ASSERT_GT(dirt.surface->erased_pixels(), 0u);
  // Kept from before the resize, so that the checks below can tell a buffer refilled in place from
  // a replaced one.
  const auto buffer = dirt.surface->mask().pixels;
  dirt.surface->set_resolution(64, 32);
  EXPECT_EQ(dirt.surface->width(), 64);
  EXPECT_EQ(dirt.surface->height(), 32);
  EXPECT_EQ(covered_count(*dirt.surface), 64u * 32u);
  EXPECT_EQ(dirt.surface->countable_pixels(), 64u * 32u);
  EXPECT_EQ(dirt.surface->erased_pixels(), 0u);
  EXPECT_EQ(dirt.surface->mask().pixels, buffer) << "the renderer's texture stays valid";
  EXPECT_EQ(buffer->rgba.size(), 64u * 32u * 4u);
}

// The finger is still down here, but no frame is stepped after cover_all, so the brush gets no
// chance to erase again before the checks.
TEST(ScratchSurface, CoverAllPutsTheDirtBack) {
  SurfaceScene scene;
  Dirt dirt(scene);
  scene.press(SurfaceScene::screen({0, 0}));
  dirt.surface->cover_all();
  EXPECT_EQ(covered_count(*dirt.surface), 256u * 256u);
  EXPECT_EQ(dirt.surface->erased_fraction(), 0.0f);
}

struct BadSize {
  int width;
  int height;
};

class BadResolution : public ::testing::TestWithParam<BadSize> {};

// The refusal has to come before anything is changed: after the throw the old width and the full
// cover are still there.
TEST_P(BadResolution, IsRefusedAndTheMaskKept) {
  SurfaceScene scene;
  Dirt dirt(scene);
  EXPECT_THROW(dirt.surface->set_resolution(GetParam().width, GetParam().height), std::invalid_argument);
  EXPECT_EQ(dirt.surface->width(), 256);
  EXPECT_EQ(covered_count(*dirt.surface), 256u * 256u);
}

// Zero and negative sides are refused, and so are sides that are too large; 4097 puts the limit at
// 4096 or lower.
INSTANTIATE_TEST_SUITE_P(Sizes, BadResolution,
                         ::testing::Values(BadSize{0, 10}, BadSize{10, 0}, BadSize{-4, 10}, BadSize{5000, 10},
                                           BadSize{10, 4097}));

TEST(ScratchSurface, PixelsOutsideTheMaskAreRefused) {
  SurfaceScene scene;
  Dirt dirt(scene);
  // 256 is one past the last column. The cast to void shows that the result is dropped on purpose.
  EXPECT_THROW((void)dirt.surface->covered(256, 0), std::out_of_range);
  EXPECT_THROW((void)dirt.surface->covered(0, -1), std::out_of_range);
}

TEST(ScratchSurface, ACopiedSurfaceHasItsOwnMask) {
  SurfaceScene scene;
  Dirt dirt(scene, 8);
  scene.press(SurfaceScene::screen({0, 0}));
  scene.lift(SurfaceScene::screen({0, 0}));
  engine::GameObject& copy = scene.h.world.instantiate(dirt.object, &scene.canvas());
  // Moves the copy to x from 372 to 628, clear of the original at -128 to 128, so that one press
  // can reach only one of them.
  copy.get<ui::RectTransform>()->set_anchored_position({500, 0});
  auto* copied = copy.get<ScratchSurface>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied->mask().pixels, dirt.surface->mask().pixels);
  EXPECT_EQ(copied->erased_pixels(), dirt.surface->erased_pixels()) << "the copy starts as the original was";
  EXPECT_EQ(copied->brush_radius, 8);
  const std::size_t original_erased = dirt.surface->erased_pixels();
  // Lies 60 units above the middle of the copy, away from the hole of radius 8 it inherited, so
  // new pixels are certain to be erased there. A shared mask would make the original's count grow
  // as well.
  scene.press(SurfaceScene::screen({500, 60}));
  EXPECT_GT(copied->erased_pixels(), original_erased);
  EXPECT_EQ(dirt.surface->erased_pixels(), original_erased);
}

}  // namespace
