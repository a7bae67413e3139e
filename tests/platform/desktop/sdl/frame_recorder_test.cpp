/*
 * Checks how a world of UI elements turns into drawing commands and pixels. The pixel tests build
 * a small scene, draw it and sample colours at canvas points, where (0, 0) is the middle of the
 * screen, pixel (960, 540), and y grows upwards. Surfaces that are scratched or painted take
 * screen pixels instead, so their strokes are written as offsets from that middle. One test asks
 * the texture cache directly when it reuses a raster, and the last group reads the recorded draw
 * list to see which areas it reports as hidden. Several results depend on a size having held for
 * TextureCache::kSteadyFrames frames, so the number of draws before a check matters.
 */
#include "platform/desktop/sdl/frame_recorder.h"

#include "platform/frame/world_frame.h"
#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using desktop_testing::describe;
using desktop_testing::DrawFixture;
using desktop_testing::near;
using desktop_testing::Rgba;
using engine::Vec2;

// Black is what a point shows when nothing was drawn there, so the tests use it to mean undrawn.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class FrameRecorderTest : public DrawFixture {};

// The position is the box's centre, so it spans 0 to 200 across and 0 to 100 up. The probes lie 5
// units inside two opposite corners and 5 units outside the left and top edges, which catches a
// wrong size as well as a wrong place.
TEST_F(FrameRecorderTest, PlainImageFillsItsRectangleInItsColour) {
  solid("Box", {100, 50}, {200, 100}, {1, 0, 0, 1});
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {100, 50}), kRed));
  EXPECT_TRUE(near(at(s, {5, 5}), kRed));
  EXPECT_TRUE(near(at(s, {195, 95}), kRed));
  EXPECT_TRUE(near(at(s, {-5, 50}), kBlack));
  EXPECT_TRUE(near(at(s, {100, 105}), kBlack));
}

// The second box spans 0 to 100 across and lies wholly within the first, which spans -100 to 100.
// At (50, 0) both are present and the later one must win, while (-50, 0) shows that the first was
// drawn at all.
TEST_F(FrameRecorderTest, LaterSiblingsAndChildrenDrawOnTop) {
  solid("Under", {0, 0}, {200, 200}, {1, 0, 0, 1});
  solid("Over", {50, 0}, {100, 100}, {0, 0, 1, 1});
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {50, 0}), kBlue));
  EXPECT_TRUE(near(at(s, {-50, 0}), kRed));
}

TEST_F(FrameRecorderTest, ColourAlphaAndGroupAlphaMultiply) {
  solid("Back", {0, 0}, {400, 400}, {0, 0, 1, 1});
  ui::Image& front = solid("Front", {0, 0}, {100, 100}, {1, 0, 0, 0.5f});
  // The image's own alpha of 0.5 times the group's 0.5 leaves 0.25. Red becomes 255 x 0.25, about
  // 64, and blue keeps 255 x 0.75, about 191. Using just one of the two alphas would give about
  // 128 for both, far outside the tolerance of 8.
  front.object().add<ui::CanvasGroup>().alpha = 0.5f;
  SDL_Surface* s = draw();
  // A quarter red over blue.
  EXPECT_TRUE(near(at(s, {0, 0}), {64, 0, 191, 255}, 8)) << describe(at(s, {0, 0}));
}

// One box is hidden through its object and the other through its component. They stand 400 units
// apart so that a failing probe tells which switch was ignored.
TEST_F(FrameRecorderTest, InactiveObjectsAndDisabledImagesAreNotDrawn) {
  solid("Hidden", {-200, 0}, {100, 100}, {1, 0, 0, 1}).object().set_active(false);
  solid("Disabled", {200, 0}, {100, 100}, {1, 0, 0, 1}).set_enabled(false);
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {-200, 0}), kBlack));
  EXPECT_TRUE(near(at(s, {200, 0}), kBlack));
}

TEST_F(FrameRecorderTest, RotationTurnsTheRectangle) {
  // A tall thin bar turned a quarter is a wide flat bar.
  ui::Image& bar = solid("Bar", {0, 0}, {20, 300}, {1, 0, 0, 1});
  // Unturned, the bar reaches 150 up and 10 sideways, and the quarter turn swaps the two. Each
  // probe is 120 out along one axis, so both would fail if the rotation were ignored.
  bar.object().set_local_euler({0, 0, 90});
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {120, 0}), kRed));
  EXPECT_TRUE(near(at(s, {0, 120}), kBlack));
}

TEST_F(FrameRecorderTest, ScaleGrowsTheRectangleAroundItsPivot) {
  ui::Image& box = solid("Box", {0, 0}, {100, 100}, {1, 0, 0, 1});
  // The box becomes 200 wide and 50 high, reaching 100 sideways and 25 up. The point (90, 0) lies
  // outside the unscaled box and (0, 40) inside it, so each axis is tested on its own.
  box.object().set_local_scale({2, 0.5f, 1});
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {90, 0}), kRed));
  EXPECT_TRUE(near(at(s, {0, 40}), kBlack));
}

struct FillCase {
  const char* name;
  ui::FillMethod method;
  float amount;
  std::optional<Vec2> filled;  // a canvas point that is drawn, if any
  Vec2 unfilled;               // and one that is not
};

class FillTest : public DrawFixture, public ::testing::WithParamInterface<FillCase> {};

// The box spans -100 to 100 both ways. Without the filled type set here, the whole rectangle would
// be expected red and the unfilled probe would fail.
TEST_P(FillTest, OnlyTheFilledPartIsDrawn) {
  const FillCase& c = GetParam();
  ui::Image& image = solid("Fill", {0, 0}, {200, 200}, {1, 0, 0, 1});
  image.type = ui::ImageType::filled;
  image.fill_method = c.method;
  image.set_fill_amount(c.amount);
  SDL_Surface* s = draw();
  // An amount of zero has no point that is drawn, so that case checks only that nothing shows.
  if (c.filled) {
    EXPECT_TRUE(near(at(s, *c.filled), kRed)) << describe(at(s, *c.filled));
  }
  EXPECT_TRUE(near(at(s, c.unfilled), kBlack)) << describe(at(s, c.unfilled));
}

// A vertical amount of 0.25 fills the lowest 50 of 200 units, from -100 to -50, so -80 is red and
// -20 is not. The radial fill starts at the top and runs clockwise: a quarter is the top right, a
// half adds the bottom right, three quarters add the bottom left.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(FillCase{"HorizontalFromTheLeft", ui::FillMethod::horizontal, 0.5f, Vec2{-50, 0}, {50, 0}},
                      FillCase{"HorizontalNothing", ui::FillMethod::horizontal, 0.0f, std::nullopt, {-90, 0}},
                      FillCase{"VerticalFromTheBottom", ui::FillMethod::vertical, 0.25f, Vec2{0, -80}, {0, -20}},
                      FillCase{"RadialQuarterIsTopRight", ui::FillMethod::radial, 0.25f, Vec2{50, 50}, {50, -50}},
                      FillCase{"RadialHalfIsTheRightSide", ui::FillMethod::radial, 0.5f, Vec2{50, -50}, {-50, -50}},
                      FillCase{"RadialThreeQuartersLeavesTopLeft", ui::FillMethod::radial, 0.75f, Vec2{-50, -50},
                               {-50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameRecorderTest, SpriteIsRasterisedFromItsSvg) {
  folder.write("blue.svg", desktop_testing::solid_svg("#0000ff"));
  ui::Image& image = element("Pic", {0, 0}, {300, 200}).add<ui::Image>();
  image.sprite = {"blue.svg", {100, 100}};
  image.color = {1, 1, 1, 1};
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {0, 0}), kBlue));
  // Near the corner of the 300 x 200 rectangle, so the picture must be stretched over the whole
  // element.
  EXPECT_TRUE(near(at(s, {140, 90}), kBlue));
  // Missing or broken art logs an error and draws a placeholder, so a count of zero shows the file
  // itself was used.
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

// White times the tint is the tint itself, so the expected colour is pure green. Art of another
// colour would hide whether the tint or the art decided the result.
TEST_F(FrameRecorderTest, TintMultipliesTheSprite) {
  folder.write("white.svg", desktop_testing::solid_svg("#ffffff"));
  ui::Image& image = element("Pic", {0, 0}, {100, 100}).add<ui::Image>();
  image.sprite = {"white.svg", {100, 100}};
  image.color = {0, 1, 0, 1};
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {0, 0}), {0, 255, 0, 255}));
}

// Draws the same missing picture three times and expects one error, so a lost file does not fill
// the log with a line per frame.
TEST_F(FrameRecorderTest, MissingArtDrawsAPlaceholderAndReportsOnce) {
  ui::Image& image = element("Lost", {0, 0}, {160, 160}).add<ui::Image>();
  image.sprite = {"nowhere/lost.svg", {160, 160}};
  SDL_Surface* s = draw();
  draw();
  draw();
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("nowhere/lost.svg"));
  // The checker: magenta and grey cells, never the black background.
  int magenta = 0, grey = 0;
  // Samples 15 x 15 points, 225 in all, 10 units apart. Requiring more than 20 of each colour
  // proves a pattern without fixing the size or phase of its cells.
  for (int y = -75; y < 75; y += 10) {
    for (int x = -75; x < 75; x += 10) {
      const Rgba c = at(s, {static_cast<float>(x), static_cast<float>(y)});
      magenta += near(c, {255, 0, 255, 255}, 10);
      grey += near(c, {128, 128, 128, 255}, 10);
    }
  }
  EXPECT_GT(magenta, 20);
  EXPECT_GT(grey, 20);
}

// The file exists but cannot be parsed. It must take the same route as a missing one, with one
// error and something visible in its place.
TEST_F(FrameRecorderTest, BrokenArtFileIsAPlaceholderToo) {
  folder.write("broken.svg", "this is not an svg");
  ui::Image& image = element("Broken", {0, 0}, {100, 100}).add<ui::Image>();
  image.sprite = {"broken.svg", {100, 100}};
  SDL_Surface* s = draw();
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_FALSE(near(at(s, {-40, 40}), kBlack));
}

// A buffer two pixels wide is stretched to 200 units, so the centre of each pixel lies 50 from the
// middle. The probes at -80 and 80 are beyond those centres, where blending between the two
// colours cannot reach.
TEST_F(FrameRecorderTest, RawImageShowsRunTimePixelsAndFollowsTheirRevision) {
  auto pixels = std::make_shared<ui::PixelBuffer>(2, 1);
  pixels->rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, blue
  ui::RawImage& raw = element("Raw", {0, 0}, {200, 100}).add<ui::RawImage>();
  raw.texture.pixels = pixels;
  // The first frame draws the buffer scaled; once its size holds, stretched to its rectangle's pixels.
  for (int frame = 0; frame < desktop::TextureCache::kSteadyFrames; ++frame) {
    SDL_Surface* s = draw();
    EXPECT_TRUE(near(at(s, {-80, 0}), kRed)) << "frame " << frame;
    EXPECT_TRUE(near(at(s, {80, 0}), kBlue)) << "frame " << frame;
  }
  // Changes the bytes but not the revision, and the old red must remain. Whoever writes run-time
  // pixels has to raise the revision for them to appear, as the lines below do.
  pixels->rgba = {0, 255, 0, 255, 0, 255, 0, 255};
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {-80, 0}), kRed)) << "unchanged revision: no upload";
  ++pixels->revision;
  s = draw();
  EXPECT_TRUE(near(at(s, {-80, 0}), {0, 255, 0, 255}));
}

TEST_F(FrameRecorderTest, TextPutsInkInsideItsRectangleOnly) {
  // A white backing larger than the text, so that dark samples can only be ink. The scan below
  // stays 2 units within its edges, because the black background beyond would count as ink.
  solid("Back", {0, 0}, {1000, 400}, {1, 1, 1, 1});
  auto& text = element("Words", {0, 0}, {600, 100}).add<ui::Text>();
  text.text = "Pouch";
  text.font_size = 80;
  text.color = {0, 0, 0, 1};
  SDL_Surface* s = draw();
  // Counts dark samples on a 2 unit grid, inside and outside the 600 x 100 text rectangle. The
  // inner count needs a fair amount of ink, not an exact shape, so it does not depend on the
  // outline of particular letters.
  int dark_inside = 0, dark_outside = 0;
  for (int y = -198; y < 198; y += 2) {
    for (int x = -498; x < 498; x += 2) {
      const bool dark = at(s, {static_cast<float>(x), static_cast<float>(y)}).r < 100;
      const bool inside = std::abs(x) < 300 && std::abs(y) < 50;
      (inside ? dark_inside : dark_outside) += dark;
    }
  }
  EXPECT_GT(dark_inside, 200);
  EXPECT_EQ(dark_outside, 0);
}

TEST_F(FrameRecorderTest, ScratchMaskShowsWhatLiesBeneathWhereErased) {
  solid("Prize", {0, 0}, {200, 200}, {0, 0, 1, 1});
  ui::Image& cover = solid("Cover", {0, 0}, {200, 200}, {1, 0, 0, 1});
  auto& scratch = cover.object().add<surfaces::ScratchSurface>();
  scratch.set_resolution(100, 100);
  scratch.brush_radius = 20;
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {0, 0}), kRed));
  // The stroke is given in screen pixels and runs 60 to either side of the screen's middle,
  // through the cover's centre. The point 80 above it stays untouched.
  scratch.erase_stroke({960 - 60, 540}, {960 + 60, 540});
  s = draw();
  EXPECT_TRUE(near(at(s, {0, 0}), kBlue)) << describe(at(s, {0, 0}));
  EXPECT_TRUE(near(at(s, {0, 80}), kRed));
}

// Repeats the scratch test with a cover drawn from art instead of a plain colour, since the mask
// has to cut through the sprite's pixels as well.
TEST_F(FrameRecorderTest, ScratchMaskAppliesToAPictureCover) {
  folder.write("red.svg", desktop_testing::solid_svg("#ff0000"));
  solid("Prize", {0, 0}, {200, 200}, {0, 0, 1, 1});
  ui::Image& cover = element("Cover", {0, 0}, {200, 200}).add<ui::Image>();
  cover.sprite = {"red.svg", {100, 100}};
  auto& scratch = cover.object().add<surfaces::ScratchSurface>();
  scratch.set_resolution(100, 100);
  scratch.erase_stroke({960 - 60, 540}, {960 + 60, 540});
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {0, 0}), kBlue)) << describe(at(s, {0, 0}));
  EXPECT_TRUE(near(at(s, {0, -80}), kRed));
}

// A disabled image is not drawn, but a disabled scratch surface must still have its mask applied.
// Were it skipped, the cover would appear whole again as soon as the surface was switched off.
TEST_F(FrameRecorderTest, WhatWasRubbedOffStaysOffWhileTheSurfaceIsSwitchedOff) {
  folder.write("red.svg", desktop_testing::solid_svg("#ff0000"));
  solid("Prize", {0, 0}, {200, 200}, {0, 0, 1, 1});
  ui::Image& cover = element("Cover", {0, 0}, {200, 200}).add<ui::Image>();
  cover.sprite = {"red.svg", {100, 100}};
  auto& scratch = cover.object().add<surfaces::ScratchSurface>();
  scratch.set_resolution(100, 100);
  scratch.erase_stroke({960 - 60, 540}, {960 + 60, 540});
  scratch.set_enabled(false);  // the brush is lifted
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {0, 0}), kBlue)) << describe(at(s, {0, 0}));
  EXPECT_TRUE(near(at(s, {0, -80}), kRed));
}

// The stroke crosses the middle of a white element. Red there shows that the paint lies on top,
// and white at (0, 80) shows that the unpainted part of the layer is clear.
TEST_F(FrameRecorderTest, PaintLayerLiesOverItsElement) {
  ui::Image& pouch = solid("Pouch", {0, 0}, {200, 200}, {1, 1, 1, 1});
  auto& paint = pouch.object().add<surfaces::PaintSurface>();
  paint.set_resolution(100, 100);
  paint.paint_stroke({960 - 50, 540}, {960 + 50, 540}, 20, surfaces::Ink({1, 0, 0, 1}));
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {0, 0}), kRed)) << describe(at(s, {0, 0}));
  EXPECT_TRUE(near(at(s, {0, 80}), {255, 255, 255, 255}));
}

TEST_F(FrameRecorderTest, ParticlesAreDrawnWhereTheyAre) {
  auto& particles = element("Sparks", {300, 0}, {10, 10}).add<fx::ParticleSystem>();
  // With no speed, no fading and a long lifetime, the single particle stays at its emitter in its
  // full colour, so the probe does not depend on timing. At size 60 it reaches 30 from its centre,
  // which leaves the point 60 above it black.
  particles.start_speed = 0;
  particles.start_size = 60;
  particles.start_color = {1, 1, 0, 1};
  particles.fade_out = false;
  particles.lifetime = 10;
  particles.burst(1);
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {300, 0}), {255, 255, 0, 255})) << describe(at(s, {300, 0}));
  EXPECT_TRUE(near(at(s, {300, 60}), kBlack));
}

TEST_F(FrameRecorderTest, SvgIsRasterisedOncePerSizeBucket) {
  folder.write("blue.svg", desktop_testing::solid_svg("#0000ff"));
  // The renderer exists only so that the cache can create textures. Nothing is drawn on it, so 8 x
  // 8 pixels are enough.
  desktop::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  desktop::RendererPtr software(SDL_CreateSoftwareRenderer(target.get()));
  desktop::TextureCache cache(software.get(), art);
  // The address of the first texture is kept to tell reuse from a new raster. A request for 302 x
  // 301 falls in the same bucket as 300 x 300, while 900 x 900 adds a second texture beside it.
  SDL_Texture* first = cache.art("blue.svg", 300, 300).texture;
  EXPECT_EQ(cache.art("blue.svg", 302, 301).texture, first) << "a little scaling keeps the raster";
  EXPECT_EQ(cache.art_texture_count(), 1u);
  EXPECT_NE(cache.art("blue.svg", 900, 900).texture, first);
  EXPECT_EQ(cache.art_texture_count(), 2u);
}

}  // namespace

namespace {

// What the frame's commands say they hide, for a card with rounded corners, opaque inside.
class HiddenByTest : public desktop_testing::DrawFixture {
 protected:
  // The card's art and its element are both 300 x 200, so once its size has held it can be copied
  // pixel for pixel. The radius of 40 leaves clear pixels at the corners.
  HiddenByTest() {
    folder.write("card.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\" viewBox=\"0 0 300 200\">"
                 "<rect width=\"300\" height=\"200\" rx=\"40\" fill=\"#f0e0ff\"/></svg>");
    card = &element("Card", {0, 0}, {300, 200}).add<ui::Image>();
    card->sprite = {"card.svg", {300, 200}};
  }
  // The frame recorded after the card's size has held, so it is copied at its own pixels.
  desktop::DrawList settled() {
    // Cleared before each pass, so that what is returned holds the commands of the last frame
    // alone.
    desktop::DrawList list;
    for (int i = 0; i < desktop::TextureCache::kSteadyFrames; ++i) {
      list.clear();
      record(list);
    }
    return list;
  }
  // The world's frame now, recorded into `list`.
  void record(desktop::DrawList& list) {
    frame::Frame frame;
    frame::walk_world(h.world, {}, frame);
    recorder.record(frame, list);
  }

  // The order of these members matters: the renderer draws into the target and the recorder uses
  // the renderer, so each is built after what it needs and destroyed before it.
  desktop::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr software{SDL_CreateSoftwareRenderer(target.get())};
  desktop::FrameRecorder recorder{software.get(), art, fonts};
  ui::Image* card = nullptr;
};

// The card covers screen pixels 810..1109 across and 440..639 down.
TEST_F(HiddenByTest, AnOpaqueCardHidesItsMiddleButNotItsCorners) {
  const desktop::DrawList list = settled();
  // Spans 900 to 1019 across and 460 to 619 down, clear of the corner squares, which end 40 pixels
  // in from the sides. The card's opaque part is larger than this, so the cover must come back cut
  // to the area asked about.
  const SDL_Rect middle{900, 460, 120, 160};
  const std::optional<desktop::DrawList::Cover> inside = list.latest_cover(middle, 0);
  ASSERT_TRUE(inside.has_value());
  EXPECT_TRUE(SDL_RectEquals(&inside->hidden, &middle));
  // The corner's arc is centred on (850, 480) with radius 40. The outermost pixel is about 56 from
  // that centre, so it is clear and the area cannot count as hidden.
  const SDL_Rect corner{810, 440, 12, 12};
  EXPECT_FALSE(list.latest_cover(corner, 0).has_value()) << "the rounded corner lets what lies beneath show";
}

// Asks about the same middle area that the opaque card hides. At an alpha of 0.9 a tenth of what
// lies beneath shows through, so leaving that undrawn would change the picture.
TEST_F(HiddenByTest, AFadedCardHidesNothing) {
  card->color.a = 0.9f;
  EXPECT_FALSE(settled().latest_cover({900, 460, 120, 160}, 0).has_value());
}

TEST_F(HiddenByTest, AScaledCardHidesLessThanItCovers) {
  // One unit larger than the art each way, and recorded just once, so the art is drawn scaled
  // instead of at its own pixels.
  card->object().get<ui::RectTransform>()->size = {301, 201};
  desktop::DrawList list;
  record(list);
  // Centred on (960, 540), the card runs from 809.5 to 1110.5 across and 439.5 to 640.5 down.
  // Rounded outwards to whole pixels, that is 302 x 202 starting at (809, 439).
  const SDL_Rect card_area{809, 439, 302, 202};
  const std::optional<desktop::DrawList::Cover> cover = list.latest_cover(card_area, 0);
  ASSERT_TRUE(cover.has_value());
  // Gives 36120 pixels as the least area, about three fifths of the card. The checks after it keep
  // the hidden part off the left and right edges, where scaling may blend the card with what lies
  // beneath.
  EXPECT_GT(cover->hidden.w * cover->hidden.h, 301 * 120) << "most of the middle";
  EXPECT_GT(cover->hidden.x, 810);
  EXPECT_LT(cover->hidden.x + cover->hidden.w, 1110);
}

}  // namespace
