// What the device screen shows: the whole game in its 16:9 area, letterboxed or
// pillarboxed, never cropped; the bars in their quiet colour; the banners over
// the whole screen, beside the game rather than over it; and screenshots that
// are opaque to the last row.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "platform/desktop/run_outputs.h"
#include "platform/frame/game_area.h"
#include "platform/sdk/ad_sdks.h"
#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using desktop_testing::describe;
using desktop_testing::near;
using desktop_testing::pixel_of;
using desktop_testing::Rgba;

constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBars{frame::kBarColour.r, frame::kBarColour.g, frame::kBarColour.b, 255};
constexpr Rgba kBanner{frame::ad_colours::kBanner.r, frame::ad_colours::kBanner.g, frame::ad_colours::kBanner.b,
                       255};

// The green picture fills the reference canvas, so in every test a green pixel is the game and any
// other colour is a bar or a banner. A test sets the device screen first, then shows or hides
// banners, fits the game area again and draws.
class GameAreaDrawing : public desktop_testing::DrawFixture {
 protected:
  // The reference points into the world of the base fixture's harness, which is built before this
  // member and destroyed after it.
  GameAreaDrawing() : sdks(h.world.service<sdk::AdSdks>()) {
    sdks.configure(sdk::profile_named("fill"), "");
    solid("Game", {0, 0}, ui::Canvas::kReference, {0, 1, 0, 1});
  }
  void show_two_banners() {
    for (const auto anchor : {sdk::BannerAnchor::bottom_left, sdk::BannerAnchor::bottom_right}) {
      banners.push_back(sdks.admob().create_banner("b", sdk::BannerSize::standard, anchor));
      banners.back()->load({});
      banners.back()->show();
    }
    // show() follows load() before any world time has passed, so the world runs for 1.1 seconds
    // before the area is fitted. Fitting comes last so that it is worked out with both banners
    // requested and shown.
    h.run_for(1.1);
    frame::fit_game_area(h.world);
  }

  sdk::AdSdks& sdks;
  std::vector<std::shared_ptr<sdk::BannerView>> banners;
};

TEST_F(GameAreaDrawing, APortraitScreenShowsTheWholeGameBetweenTwoBars) {
  frame::set_device_screen(h.world, 720, 1280);
  SDL_Surface* s = draw();
  ASSERT_EQ(s->w, 720);
  ASSERT_EQ(s->h, 1280) << "the picture is the device screen";
  // The game is 720 x 405 at y 437.
  for (const int x : {0, 360, 719}) {
    // The game covers rows 437 to about 841, since 720 * 9 / 16 = 405 and (1280 - 405) / 2 =
    // 437.5. Rows 438 and 840 lie just inside its edges, while 100 and 1200 lie well within the
    // bars.
    EXPECT_TRUE(near(pixel_of(s, x, 438), kGreen)) << x << ": " << describe(pixel_of(s, x, 438));
    EXPECT_TRUE(near(pixel_of(s, x, 840), kGreen)) << x << ": " << describe(pixel_of(s, x, 840));
    EXPECT_TRUE(near(pixel_of(s, x, 100), kBars)) << describe(pixel_of(s, x, 100));
    EXPECT_TRUE(near(pixel_of(s, x, 1200), kBars)) << describe(pixel_of(s, x, 1200));
  }
}

TEST_F(GameAreaDrawing, TheBannersAreDrawnBesideTheGameNotOverIt) {
  frame::set_device_screen(h.world, 1280, 720);
  show_two_banners();
  SDL_Surface* s = draw();
  ASSERT_EQ(s->w, 1280);
  // With the game starting at x 89 it is 1280 - 2 * 89 = 1102 wide and so about 620 high. Row 610
  // is then still game, and row 700 is in the strip left to the banners.
  EXPECT_TRUE(near(pixel_of(s, 640, 610), kGreen)) << "the game's bottom, above the banners";
  EXPECT_TRUE(near(pixel_of(s, 300, 700), kBanner)) << describe(pixel_of(s, 300, 700));
  EXPECT_TRUE(near(pixel_of(s, 1000, 700), kBanner)) << describe(pixel_of(s, 1000, 700));
  EXPECT_TRUE(near(pixel_of(s, 40, 300), kBars)) << "a pillarbox bar: " << describe(pixel_of(s, 40, 300));
  EXPECT_TRUE(near(pixel_of(s, 95, 300), kGreen)) << "the game starts at x 89";
}

TEST_F(GameAreaDrawing, TheGameGrowsBackWhenTheBannersHide) {
  frame::set_device_screen(h.world, 1280, 720);
  show_two_banners();
  draw();
  for (auto& banner : banners) banner->hide();
  // Hiding alone is followed by a new fit, as showing was. Both points sampled below were outside
  // the smaller game: row 700 is under its bottom at about 620, and x 5 is left of its start at
  // 89.
  frame::fit_game_area(h.world);
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(pixel_of(s, 640, 700), kGreen)) << describe(pixel_of(s, 640, 700));
  EXPECT_TRUE(near(pixel_of(s, 5, 300), kGreen)) << describe(pixel_of(s, 5, 300));
}

TEST_F(GameAreaDrawing, AScreenshotIsOpaqueEvenWhereSpritesBlend) {
  frame::set_device_screen(h.world, 640, 360);
  folder.write("veil.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
               "<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#ff66aa\" fill-opacity=\"0.4\"/></svg>");
  // Soft sprites over one another, upright and turned (copies and triangles), at strengths short of whole.
  for (int i = 0; i < 12; ++i) {
    // The veils step 140 units across from -800 to 740 and are 300 wide, so neighbours overlap.
    // Their alpha climbs from 0.3 to 0.96, never reaching 1, and their turn cycles through 0, 17
    // and 34 degrees.
    ui::Image& veil = solid("Veil" + std::to_string(i), {-800.0f + 140 * i, 0}, {300, 600}, {1, 1, 1, 0.3f + 0.06f * i});
    veil.sprite.asset = "veil.svg";
    veil.object().set_local_euler({0, 0, 17.0f * static_cast<float>(i % 3)});
  }
  const std::string file = folder.file("shot.png");
  h.step();
  ASSERT_TRUE(renderer.save_png(h.world, file));
  desktop::SurfacePtr shot(IMG_Load(file.c_str()));
  ASSERT_TRUE(shot);
  // IMG_Load keeps the file's own pixel layout, so the picture is brought to one with an alpha
  // byte. A file without alpha would come out as 255 throughout.
  desktop::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  // Counting gives one failure with a total instead of up to 640 * 360 = 230400 separate ones.
  int see_through = 0;
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x) see_through += pixel_of(argb.get(), x, y).a < 255;
  EXPECT_EQ(see_through, 0);
}

// A backdrop rasterised at a size its proportions do not divide evenly still covers its last row.
TEST_F(GameAreaDrawing, ABackdropCoversTheLastRowAndColumn) {
  folder.write("backdrop.svg", desktop_testing::solid_svg("#ff0000", 1920, 1080));
  // At 16:9 these widths give heights of 721.69, 725.63 and 411.19, none of them whole, so the
  // last row is where rounding could leave a gap.
  for (const int width : {1283, 1290, 731}) {
    const SDL_Surface* pixels = art.load("backdrop.svg", width);
    ASSERT_NE(pixels, nullptr);
    // SDL's conversion takes a non-const source but only reads it. The loaded surface is not freed
    // here; only the converted copy is owned.
    SDL_Surface* s = const_cast<SDL_Surface*>(pixels);
    desktop::SurfacePtr argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    for (const int x : {0, argb->w / 2, argb->w - 1})
      EXPECT_EQ(pixel_of(argb.get(), x, argb->h - 1).a, 255) << width << " wide, at " << x;
    EXPECT_EQ(pixel_of(argb.get(), argb->w - 1, argb->h / 2).a, 255) << width << " wide, last column";
  }
}

}  // namespace
