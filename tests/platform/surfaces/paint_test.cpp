// Painting: the screen-hit painter lays its decal on the topmost paint surface
// under the finger, inside its shape, while enabled and pressed.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <string>

#include "platform/surfaces/paint_decal.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/screen_hit_painter.h"
#include "platform/surfaces/surface_system.h"
#include "tests/platform/surfaces/surface_scene.h"
#include "tests/support/case_name.h"

namespace {

using engine::Vec2;
using Pixel = std::array<std::uint8_t, 4>;
using surfaces::PaintDecal;
using surfaces::PaintSurface;
using surfaces::ScreenHitPainter;
using surfaces::Shape;
using surfaces_test::SurfaceScene;

// A diamond touching the middle of each side of the rectangle.
Shape diamond() { return Shape::from_polygon({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}); }

// A 256 x 256 pouch on a 64 x 64 layer, and a spray tool holding a decal and a painter.
struct Studio {
  // The scene must outlive the studio: pouch and spray refer to objects made through the scene,
  // and the pointers set below refer to components on them. That is why the tests declare the
  // scene first.
  explicit Studio(SurfaceScene& s) : scene(s), pouch(s.element("Pouch", {256, 256})), spray(s.h.object("Spray")) {
    surface = &pouch.add<PaintSurface>();
    surface->set_resolution(64, 64);
    decal = &spray.add<PaintDecal>();
    decal->color = {1, 0, 0, 1};
    // Twelve canvas units are three layer pixels here, as 256 units are spread over 64 pixels.
    decal->radius = 12;
    painter = &spray.add<ScreenHitPainter>();
  }
  // Covers the whole pouch with level strokes that run from 22 units left of it to 22 units right
  // of it. The strokes lie 8 units apart and each row of pixel centres is 2 units from one of
  // them, so a radius of 12 fills every pixel, those at the edges included.
  void sweep() {
    for (float y = -132; y <= 132; y += 8)
      scene.swipe(SurfaceScene::screen({-150, y}), SurfaceScene::screen({150, y}), 6);
  }
  // Counts the pixels with any alpha by reading the layer itself, which gives a check on the
  // surface's own painted_pixels() counter.
  std::size_t painted_scan() const {
    std::size_t n = 0;
    for (int y = 0; y < surface->height(); ++y)
      for (int x = 0; x < surface->width(); ++x) n += surface->pixel(x, y)[3] != 0 ? 1 : 0;
    return n;
  }
  SurfaceScene& scene;
  engine::GameObject& pouch;
  engine::GameObject& spray;
  PaintSurface* surface;
  PaintDecal* decal;
  ScreenHitPainter* painter;
};

TEST(Paint, PaintStaysInsideTheShape) {
  SurfaceScene scene;
  Studio studio(scene);
  studio.surface->set_shape(diamond());
  studio.sweep();
  const PaintSurface& s = *studio.surface;
  int inside = 0, outside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      if (s.inside_shape(x, y)) {
        ++inside;
        ASSERT_EQ(s.pixel(x, y), (Pixel{255, 0, 0, 255})) << x << "," << y;
      } else {
        ++outside;
        ASSERT_EQ(s.pixel(x, y), (Pixel{0, 0, 0, 0})) << "untouched outside the shape: " << x << "," << y;
      }
    }
  // The diamond takes half of the 4096 pixels, so about 2048 fall on each side. The two bounds
  // catch a shape that came out empty or full, where one of the branches above would hardly run.
  EXPECT_GT(inside, 1500);
  EXPECT_GT(outside, 1500);
  EXPECT_EQ(s.shape_pixels(), static_cast<std::size_t>(inside));
  EXPECT_EQ(s.painted_pixels(), static_cast<std::size_t>(inside));
  // The fraction is taken of the pixels inside the shape, not of the layer, so a filled diamond
  // counts as 1.
  EXPECT_EQ(s.painted_fraction(), 1.0f);
}

TEST(Paint, AnAlphaPictureShapeKeepsPaintOffItsClearPart) {
  SurfaceScene scene;
  Studio studio(scene);
  ui::PixelBuffer outline(2, 1);
  // With four bytes to a pixel, byte 7 is the alpha of the second pixel; the first one stays
  // clear.
  outline.rgba[7] = 255;  // only the right half is pouch
  studio.surface->set_shape(Shape::from_alpha(outline));
  studio.sweep();
  for (int y = 0; y < 64; ++y) {
    // Columns 10 and 50 lie well to either side of the border at column 32, so it does not matter
    // how the two-pixel picture is stretched near that border.
    EXPECT_EQ(studio.surface->pixel(10, y)[3], 0);
    EXPECT_EQ(studio.surface->pixel(50, y)[3], 255);
  }
  EXPECT_EQ(studio.surface->painted_fraction(), 1.0f);
}

// One way to keep the studio from painting: what to change beforehand, and whether a finger
// gesture follows or just four idle frames.
struct IdleCase {
  std::string name;
  // A plain function pointer, so the lambdas of the cases must capture nothing and reach
  // everything through the studio.
  void (*prepare)(Studio&);
  bool press;
};

class NothingPainted : public ::testing::TestWithParam<IdleCase> {};

TEST_P(NothingPainted, UnlessThePainterIsOnAndTheFingerDown) {
  const IdleCase& c = GetParam();
  SurfaceScene scene;
  Studio studio(scene);
  c.prepare(studio);
  // Read after prepare, so that whatever the preparation does to the layer is not held against the
  // gesture.
  const std::uint64_t revision = studio.surface->layer().pixels->revision;
  if (c.press) {
    // Both points lie on the pouch, so this gesture would paint in an unprepared studio.
    scene.press(SurfaceScene::screen({0, 0}));
    scene.slide(SurfaceScene::screen({60, 40}));
    scene.lift(SurfaceScene::screen({60, 40}));
  } else {
    scene.h.step(4);
  }
  EXPECT_EQ(studio.painted_scan(), 0u) << c.name;
  EXPECT_EQ(studio.surface->painted_pixels(), 0u) << c.name;
  // The revision catches what the two counts cannot: a layer marked as changed although its pixels
  // stayed bare.
  EXPECT_EQ(studio.surface->layer().pixels->revision, revision) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Idle, NothingPainted,
    ::testing::Values(IdleCase{"painter disabled", [](Studio& s) { s.painter->set_enabled(false); }, true},
                      IdleCase{"tool hidden", [](Studio& s) { s.spray.set_active(false); }, true},
                      IdleCase{"surface disabled", [](Studio& s) { s.surface->set_enabled(false); }, true},
                      IdleCase{"pouch hidden", [](Studio& s) { s.pouch.set_active(false); }, true},
                      IdleCase{"no decal",
                               [](Studio& s) {
                                 // The studio's decal pointer must not be used after this; the
                                 // checks that follow read the surface alone.
                                 s.scene.h.world.destroy(*s.decal);
                                 s.scene.h.step();
                               },
                               true},
                      IdleCase{"finger up", [](Studio&) {}, false}),
    [](const auto& info) {
      // Spaces are not allowed in test names, so "painter disabled" becomes "painter_disabled".
      // Two case names must not become equal through this, as test names have to be unique.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Paint, PaintingStopsWhenThePainterIsSwitchedOff) {
  SurfaceScene scene;
  Studio studio(scene);
  scene.press(SurfaceScene::screen({-100, 0}));
  const std::size_t after_press = studio.surface->painted_pixels();
  EXPECT_GT(after_press, 0u);
  studio.painter->set_enabled(false);
  // The finger stays down and crosses 200 units of pouch, so an equal count shows that switching
  // off works in the middle of a stroke, not just from the next press.
  scene.slide(SurfaceScene::screen({100, 0}));
  EXPECT_EQ(studio.surface->painted_pixels(), after_press);
}

TEST(Paint, TheDecalColourLandsInTheLayer) {
  SurfaceScene scene;
  Studio studio(scene);
  studio.decal->color = {0, 0, 255, 0.4f};  // written the game's way: 255 is full
  scene.press(SurfaceScene::screen({0, 0}));
  // The blue of 255 is held to full, and the alpha is 0.4 x 255 = 102.
  EXPECT_EQ(studio.surface->pixel(32, 32), (Pixel{0, 0, 255, 102}));
  scene.h.step();  // held still: the spray builds up
  // A second frame lays the same paint over the first: 102 + 0.4 x (255 - 102) = 163.2, stored as
  // 163. The blue stays at 255 because the colour bytes are not multiplied by the alpha.
  EXPECT_EQ(studio.surface->pixel(32, 32), (Pixel{0, 0, 255, 163}));
  scene.lift(SurfaceScene::screen({0, 0}));
  studio.decal->color = {0, 1, 0, 1};
  scene.press(SurfaceScene::screen({0, 0}));
  EXPECT_EQ(studio.surface->pixel(32, 32), (Pixel{0, 255, 0, 255})) << "a later colour covers the earlier";
}

TEST(Paint, TheDecalRadiusIsInCanvasUnits) {
  SurfaceScene scene;
  Studio studio(scene);
  studio.decal->radius = 22;  // five and a half layer pixels of four canvas units
  scene.press(SurfaceScene::screen({2, -2}));  // the centre of pixel (32, 32)
  // The dot reaches 5.5 pixels from the centre of pixel 32. Pixel 37 ends exactly there and is
  // full, while pixel 38 begins there and stays bare. Rows 27 and 26 are the same distances the
  // other way.
  EXPECT_EQ(studio.surface->pixel(37, 32)[3], 255);
  EXPECT_EQ(studio.surface->pixel(38, 32)[3], 0);
  EXPECT_EQ(studio.surface->pixel(32, 27)[3], 255);
  EXPECT_EQ(studio.surface->pixel(32, 26)[3], 0);
}

// A dot's edge fades over one layer pixel: a pixel takes the share of it that
// lies inside the brush, a half where the edge passes through its centre.
struct EdgeCase {
  std::string name;
  float radius;  // canvas units, four to a layer pixel
  int x, y;      // a pixel near the edge of the dot round pixel (32, 32)
  // Expected as 255 times the radius minus the distance, both in layer pixels, plus a half. Radius
  // 19 is 4.75 pixels and (37, 32) is 5 away, so the share is 0.25 and 63.75 rounds to 64.
  std::uint8_t alpha;
};

class PaintEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PaintEdge, TakesTheShareOfThePixelTheBrushCovers) {
  const EdgeCase& c = GetParam();
  SurfaceScene scene;
  Studio studio(scene);
  studio.decal->radius = c.radius;
  // One press is one frame and so one layer of paint. Another frame with the finger down would
  // build up the rim and raise its alpha above the expected share.
  scene.press(SurfaceScene::screen({2, -2}));  // the centre of pixel (32, 32)
  EXPECT_EQ(studio.surface->pixel(c.x, c.y), (Pixel{255, 0, 0, c.alpha})) << "the paint's own colour at any share";
}

// Pixel (35, 36) is 3 across and 4 down from the centre, so it is 5 away just like (37, 32) and
// must get the same alpha. A brush that measured each axis by itself would fail there.
INSTANTIATE_TEST_SUITE_P(
    Edges, PaintEdge,
    ::testing::Values(EdgeCase{"the edge through the centre", 20, 37, 32, 128},
                      EdgeCase{"the edge through a centre off the axes", 20, 35, 36, 128},
                      EdgeCase{"a quarter pixel short of the centre", 19, 37, 32, 64},
                      EdgeCase{"a quarter pixel past the centre", 21, 37, 32, 191}),
    testing_support::CaseName());

TEST(Paint, AStrokesEdgeFadesAcrossItsRimInsteadOfStepping) {
  SurfaceScene scene;
  Studio studio(scene);
  studio.decal->radius = 14;  // three and a half layer pixels
  // A slanted stroke: a stepped edge would show only bare and full pixels.
  scene.swipe(SurfaceScene::screen({-100, -40}), SurfaceScene::screen({100, 40}), 8);
  int partial = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const std::uint8_t a = studio.surface->pixel(x, y)[3];
      if (a != 0 && a != 255) ++partial;
    }
  // The stroke is about 54 layer pixels long with a rim on both sides, so 40 is a modest bound,
  // while a hard edge would give 0.
  EXPECT_GT(partial, 40);
}

TEST(Paint, ATexturedDecalTilesItsGlitterOverTheSurface) {
  SurfaceScene scene;
  Studio studio(scene);
  auto glitter = std::make_shared<ui::PixelBuffer>(2, 2);
  // Row by row the texels are white, clear, clear and yellow. The white decal colour below leaves
  // them as they are.
  glitter->rgba = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 255};
  studio.decal->color = {1, 1, 1, 1};
  studio.decal->texture.pixels = glitter;
  studio.sweep();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // One texel goes to one layer pixel and the pattern is fixed to the layer, not to the dot.
      // Pixel (x, y) thus takes texel (x % 2, y % 2) wherever the finger was, and overlapping
      // strokes never fill the clear ones.
      const Pixel expected = (x % 2 == 0 && y % 2 == 0)   ? Pixel{255, 255, 255, 255}
                             : (x % 2 == 1 && y % 2 == 1) ? Pixel{255, 255, 0, 255}
                                                          : Pixel{0, 0, 0, 0};
      ASSERT_EQ(studio.surface->pixel(x, y), expected) << x << "," << y;
    }
  EXPECT_EQ(studio.surface->painted_pixels(), 64u * 64u / 2u) << "clear texels leave pixels bare";
}

TEST(Paint, AnArtTextureIsDecodedOnceThroughTheLoader) {
  SurfaceScene scene;
  Studio studio(scene);
  int loads = 0;
  // The loader holds the counter by reference, so it must not be called once this test body has
  // ended.
  scene.h.world.service<surfaces::SurfaceSystem>().set_picture_loader([&](const std::string& asset) {
    ++loads;
    auto p = std::make_shared<ui::PixelBuffer>(1, 1);
    p->rgba = {0, 200, 0, 255};
    EXPECT_EQ(asset, "level2/glitter3.svg");
    return std::shared_ptr<const ui::PixelBuffer>(p);
  });
  studio.decal->color = {1, 1, 1, 1};
  studio.decal->texture.asset = "level2/glitter3.svg";
  scene.swipe(SurfaceScene::screen({-100, 0}), SurfaceScene::screen({100, 0}), 5);
  EXPECT_EQ(studio.surface->pixel(32, 32), (Pixel{0, 200, 0, 255}));
  // The swipe paints over several frames, so a single load shows that the decoded picture is kept
  // between them.
  EXPECT_EQ(loads, 1);
}

TEST(Paint, AnArtTextureThatCannotBeDecodedPaintsPlainColourWithOneWarning) {
  SurfaceScene scene;
  Studio studio(scene);
  studio.decal->color = {0, 0, 1, 1};
  studio.decal->texture.asset = "level2/missing.svg";
  scene.swipe(SurfaceScene::screen({-100, 0}), SurfaceScene::screen({100, 0}), 5);
  EXPECT_EQ(studio.surface->pixel(32, 32), (Pixel{0, 0, 255, 255}));
  // The failure is remembered too: the swipe goes on painting frame after frame, yet warns once.
  EXPECT_EQ(scene.h.count_log(engine::LogLevel::warning), 1);
  EXPECT_TRUE(scene.h.logged("level2/missing.svg"));
}

TEST(Paint, AFastStrokeLeavesNoGap) {
  SurfaceScene scene;
  Studio studio(scene);
  // Three units are 0.75 of a layer pixel, so dots laid at the two finger positions alone would
  // leave nearly the whole row bare.
  studio.decal->radius = 3;
  scene.press(SurfaceScene::screen({-126, 2}));
  scene.slide(SurfaceScene::screen({126, 2}));  // across the pouch in one frame
  // The height of 2 is the centre line of row 31, and -126 and 126 are the centres of the first
  // and last columns. The whole row is therefore due, although the finger was seen at its two ends
  // only.
  for (int x = 0; x < 64; ++x) EXPECT_EQ(studio.surface->pixel(x, 31)[3], 255) << x;
  // Row 29 is two pixels off the line, beyond the radius of 0.75 and the half pixel of fade.
  EXPECT_EQ(studio.surface->pixel(32, 29)[3], 0);
}

TEST(Paint, AOneFrameSwipeFromBesideThePouchToBesideItPaintsItsWholeWidth) {
  SurfaceScene scene;
  Studio studio(scene);
  studio.decal->radius = 3;
  // Neither end is on the pouch, whose sides are at -128 and 128. The surface must be found along
  // the path, as a look under the finger in each frame would find nothing.
  scene.press(SurfaceScene::screen({-300, 2}));
  scene.slide(SurfaceScene::screen({300, 2}));
  for (int x = 0; x < 64; ++x) EXPECT_EQ(studio.surface->pixel(x, 31)[3], 255) << x;
}

TEST(Paint, AStrokeFromOneSurfaceOntoAnotherPaintsBoth) {
  SurfaceScene scene;
  Studio studio(scene);
  studio.decal->radius = 3;
  engine::GameObject& pocket = scene.element("Pocket", {256, 256}, {256, 0});  // right beside the pouch
  auto& pocket_surface = pocket.add<PaintSurface>();
  pocket_surface.set_resolution(64, 64);
  scene.press(SurfaceScene::screen({-100, 2}));
  scene.slide(SurfaceScene::screen({356, 2}));
  // The stroke starts at (-100 + 128) / 4 = 7, the left side of column 7, so that is the first
  // column it has to fill.
  for (int x = 7; x < 64; ++x) EXPECT_EQ(studio.surface->pixel(x, 31)[3], 255) << "pouch " << x;
  // The pocket is centred at 256, so the stroke ends at 100 in its own units. (100 + 128) / 4 = 57
  // is the right side of column 56, the last one due.
  for (int x = 0; x < 57; ++x) EXPECT_EQ(pocket_surface.pixel(x, 31)[3], 255) << "pocket " << x;
  // Column 60 is centred 14 units past the end of the stroke, far more than the radius of 3.
  EXPECT_EQ(pocket_surface.pixel(60, 31)[3], 0);
}

TEST(Paint, TheTopmostSurfaceUnderTheFingerTakesThePaint) {
  SurfaceScene scene;
  Studio studio(scene);
  // The patch spans 10 to 110 across and -50 to 50 in height, all of it over the pouch, so a press
  // at (60, 0) has both surfaces beneath it.
  engine::GameObject& patch = scene.element("Patch", {100, 100}, {60, 0});
  auto& top = patch.add<PaintSurface>();
  top.set_resolution(25, 25);
  scene.press(SurfaceScene::screen({60, 0}));
  scene.lift(SurfaceScene::screen({60, 0}));
  EXPECT_GT(top.painted_pixels(), 0u);
  EXPECT_EQ(studio.surface->painted_pixels(), 0u) << "the later sibling draws on top";
  scene.press(SurfaceScene::screen({-60, 0}));
  scene.lift(SurfaceScene::screen({-60, 0}));
  EXPECT_GT(studio.surface->painted_pixels(), 0u) << "beside the patch the pouch is on top";
  const std::size_t pouch_paint = studio.surface->painted_pixels();
  top.set_enabled(false);
  // This point is on the patch and far from the pouch's earlier dot at (-60, 0), so paint reaching
  // the pouch must raise its count.
  scene.press(SurfaceScene::screen({80, 30}));
  EXPECT_GT(studio.surface->painted_pixels(), pouch_paint) << "a switched-off surface takes no paint";
}

TEST(Paint, ACanvasSortedHigherIsOnTopWhateverTheHierarchy) {
  SurfaceScene scene;
  scene.canvas().get<ui::Canvas>()->sort_order = 10;
  Studio studio(scene);
  // By hierarchy alone this later canvas would be on top; its lower sort order has to outweigh
  // that.
  engine::GameObject& back_canvas = scene.h.object("BackCanvas");  // later in the hierarchy
  back_canvas.add<ui::Canvas>().sort_order = 5;
  engine::GameObject& backdrop = scene.element("Backdrop", {400, 400}, {}, &back_canvas);
  auto& backdrop_surface = backdrop.add<PaintSurface>();
  scene.press(SurfaceScene::screen({0, 0}));
  EXPECT_GT(studio.surface->painted_pixels(), 0u);
  EXPECT_EQ(backdrop_surface.painted_pixels(), 0u);
  scene.lift(SurfaceScene::screen({0, 0}));
  scene.press(SurfaceScene::screen({180, 0}));  // beside the pouch, over the backdrop
  EXPECT_GT(backdrop_surface.painted_pixels(), 0u);
}

TEST(Paint, APainterUsesTheDecalItIsWiredTo) {
  SurfaceScene scene;
  Studio studio(scene);
  engine::GameObject& paint = scene.h.object("Paint");
  auto& chosen = paint.add<PaintDecal>();
  chosen.color = {0, 0, 1, 1};
  chosen.radius = 12;
  // The spray still carries its own red decal, so a blue pixel shows that the wired decal wins
  // over the one beside the painter.
  studio.painter->decal = chosen.self<PaintDecal>();
  scene.press(SurfaceScene::screen({0, 0}));
  EXPECT_EQ(studio.surface->pixel(32, 32), (Pixel{0, 0, 255, 255}));
}

TEST(Paint, AFingerOffEverySurfacePaintsNothing) {
  SurfaceScene scene;
  Studio studio(scene);
  // Both points and the path between them lie to the right of the pouch's side at 128.
  scene.press(SurfaceScene::screen({400, 0}));
  scene.slide(SurfaceScene::screen({500, 100}));
  EXPECT_EQ(studio.painted_scan(), 0u);
}

TEST(Paint, ClearingAndResizingRemoveThePaint) {
  SurfaceScene scene;
  Studio studio(scene);
  scene.press(SurfaceScene::screen({0, 0}));
  scene.lift(SurfaceScene::screen({0, 0}));
  ASSERT_GT(studio.surface->painted_pixels(), 0u);
  studio.surface->clear_paint();
  EXPECT_EQ(studio.painted_scan(), 0u);
  EXPECT_EQ(studio.surface->painted_pixels(), 0u);
  scene.press(SurfaceScene::screen({0, 0}));
  // The finger is still down here, but no frame runs after the resize, so nothing can paint again
  // before the checks.
  studio.surface->set_resolution(16, 8);
  EXPECT_EQ(studio.painted_scan(), 0u);
  // No shape was set, so the whole new layer counts: 128 pixels.
  EXPECT_EQ(studio.surface->shape_pixels(), 16u * 8u);
}

TEST(Paint, ACopiedSurfaceHasItsOwnLayer) {
  SurfaceScene scene;
  Studio studio(scene);
  scene.press(SurfaceScene::screen({0, 0}));
  scene.lift(SurfaceScene::screen({0, 0}));
  engine::GameObject& twin = scene.h.world.instantiate(studio.pouch, &scene.canvas());
  // The twin now spans 372 to 628 across, clear of the pouch, so a press on it cannot reach the
  // original.
  twin.get<ui::RectTransform>()->set_anchored_position({500, 0});
  auto* twin_surface = twin.get<PaintSurface>();
  // The copy brings the paint along but in a buffer of its own; with a shared one, a stroke on
  // either would show on both.
  EXPECT_NE(twin_surface->layer().pixels, studio.surface->layer().pixels);
  EXPECT_EQ(twin_surface->painted_pixels(), studio.surface->painted_pixels());
  const std::size_t before = studio.surface->painted_pixels();
  // The copied dot sits at the twin's centre with a radius of 12. Pressing 100 units above it hits
  // bare pixels, so the count has to rise.
  scene.press(SurfaceScene::screen({500, 100}));
  EXPECT_GT(twin_surface->painted_pixels(), before);
  EXPECT_EQ(studio.surface->painted_pixels(), before);
}

}  // namespace
