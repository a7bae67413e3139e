/*
 * Runs the texture cache on a software renderer that draws into a small surface, so no window is
 * needed. The fixture writes little SVG and PNG pictures into a folder, and the tests ask the
 * cache for them by file name at a given size. Time passes for the cache by calls to end_frame():
 * requests with no such call between them belong to the same frame, which decides what is
 * rasterised, what counts as still in use and what may be let go. Some tests look at textures and
 * counts directly, while others put ui::Image elements on the screen, call the inherited draw()
 * and compare pixels.
 */
#include "platform/desktop/sdl/texture_cache.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using desktop_testing::DrawFixture;
using desktop_testing::near;
using desktop_testing::Rgba;

// An SVG whose left half is `colour` and whose right half is see-through.
std::string half_svg(const std::string& colour) {
  // The rectangle covers x from 0 to 50 of a view box 100 wide and nothing is painted from 50 on,
  // so alpha is 0 there at whatever size the picture is rasterised.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
         "<rect width=\"50\" height=\"100\" fill=\"" +
         colour + "\"/></svg>";
}

class TextureCacheTest : public DrawFixture {
 protected:
  // The body runs after the member initialisers, so the cache exists before these files do. Tests
  // add further files later still, which works because a file need not be there until its art is
  // asked for.
  TextureCacheTest() {
    folder.write("blue.svg", desktop_testing::solid_svg("#0000ff"));
    folder.write("half.svg", half_svg("#0000ff"));
  }
  // A PNG of 2 x 2 opaque grey pixels, the last one with `last_alpha`.
  void write_png(const std::string& name, Uint8 last_alpha) {
    // The format has an alpha channel, without which the alpha of the last pixel could not reach
    // the PNG.
    desktop::SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(made.get(), nullptr, SDL_MapRGBA(made->format, 90, 90, 90, 255));
    const SDL_Rect last{1, 1, 1, 1};
    // SDL_FillRect stores the colour without blending, so the pixel at 1,1 gets last_alpha itself,
    // say 254, and not a mix with the 255 already there.
    SDL_FillRect(made.get(), &last, SDL_MapRGBA(made->format, 90, 90, 90, last_alpha));
    // The assertion needs a function that returns void, and it leaves this function alone: a
    // failed save marks the test as failed while the caller goes on.
    ASSERT_EQ(IMG_SavePNG(made.get(), folder.file(name).c_str()), 0);
  }

  // Asks for the art at width x height in frames running until its size holds; the texture then.
  SDL_Texture* settle(const std::string& file, int width, int height) {
    // Ends kSteadyFrames - 1 frames and leaves the last one open: were the constant 3, two frames
    // would end here and the third request, in the return, would get the texture. The caller is
    // therefore still inside the frame in which the texture was made.
    for (int frame = 1; frame < desktop::TextureCache::kSteadyFrames; ++frame) {
      cache.exact_art(file, width, height);
      cache.end_frame();
    }
    return cache.exact_art(file, width, height).texture;
  }

  // The order of these three matters. The renderer draws into the surface and the cache makes its
  // textures with the renderer, so they are built in this order and destroyed in reverse: textures
  // first, then the renderer, then its surface.
  desktop::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr software{SDL_CreateSoftwareRenderer(target.get())};
  desktop::TextureCache cache{software.get(), art};
};

TEST_F(TextureCacheTest, ExactArtIsRasterisedOnceItsSizeHolds) {
  for (int frame = 1; frame < desktop::TextureCache::kSteadyFrames; ++frame) {
    EXPECT_EQ(cache.exact_art("blue.svg", 200, 100).texture, nullptr) << "a size seen once may be a zoom passing through";
    cache.end_frame();
  }
  // This is request number kSteadyFrames in as many frames, the first that may be answered with a
  // texture.
  SDL_Texture* held = cache.exact_art("blue.svg", 200, 100).texture;
  ASSERT_NE(held, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(held, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 100);
  cache.end_frame();
  EXPECT_EQ(cache.exact_art("blue.svg", 200, 100).texture, held);
  // One pixel of difference in one direction is enough to lose the steady count; the size held
  // before does not stand in for the new one.
  EXPECT_EQ(cache.exact_art("blue.svg", 201, 100).texture, nullptr) << "a new size starts again";
  SDL_Texture* wider = settle("blue.svg", 201, 100);
  EXPECT_NE(wider, nullptr);
  EXPECT_NE(wider, held);
}

// Thirty frames ask for widths 100 to 129, so no size is seen twice and none becomes steady. The
// count of 0 at the end also shows that exact_art does not fall back on making a texture of
// another size.
TEST_F(TextureCacheTest, ASizeThatChangesEveryFrameIsNeverRasterised) {
  for (int width = 100; width < 130; ++width) {
    EXPECT_EQ(cache.exact_art("blue.svg", width, 100).texture, nullptr);
    cache.end_frame();
  }
  EXPECT_EQ(cache.art_texture_count(), 0u);
}

TEST_F(TextureCacheTest, ManyNewPicturesAreRasterisedOverSeveralFrames) {
  // Four fit in a frame's allowance, five do not.
  const int kSide = static_cast<int>(std::sqrt(desktop::TextureCache::kExactPixelsPerFrame / 4.0));
  // The side is rounded down so that four squares stay within the allowance. Were it 1000000
  // pixels, the side would be 500: four squares take 1000000, five take 1250000. The 5LL makes the
  // product a long long, out of reach of int overflow.
  ASSERT_GT(5LL * kSide * kSide, desktop::TextureCache::kExactPixelsPerFrame);
  std::vector<std::string> files;
  for (int i = 0; i < 8; ++i) {
    files.push_back("pic" + std::to_string(i) + ".svg");
    folder.write(files.back(), desktop_testing::solid_svg("#0000ff"));
  }
  // Counts the files that have a texture in this frame, whether made now or earlier, and then ends
  // the frame. The result is a running total, not the number of new textures.
  auto made_now = [&] {
    int made = 0;
    for (const std::string& file : files) made += cache.exact_art(file, kSide, kSide).texture != nullptr;
    cache.end_frame();
    return made;
  };
  for (int frame = 1; frame < desktop::TextureCache::kSteadyFrames; ++frame) EXPECT_EQ(made_now(), 0);
  EXPECT_EQ(made_now(), 4);
  // The four from the frame before are handed out again without using the allowance, which leaves
  // room for the other four: 4 + 4 = 8.
  EXPECT_EQ(made_now(), 8);
}

TEST_F(TextureCacheTest, APictureLargerThanAFramesAllowanceTakesAFrameOfItsOwn) {
  // The root is cut to a whole number, so adding 10 makes sure that side x side is more than the
  // allowance.
  const int side = static_cast<int>(std::sqrt(static_cast<double>(desktop::TextureCache::kExactPixelsPerFrame))) + 10;
  folder.write("small.svg", desktop_testing::solid_svg("#00ff00"));
  for (int frame = 1; frame < desktop::TextureCache::kSteadyFrames; ++frame) {
    cache.exact_art("small.svg", 50, 50);
    cache.exact_art("blue.svg", side, side);
    cache.end_frame();
  }
  // The small picture is asked for first and uses 2500 pixels of the allowance, so the large one
  // has to wait. In the next frame the small one is not asked for and the large one finds the
  // allowance untouched, which lets it through although it is larger than the whole of it. Without
  // that exception it would wait for ever.
  EXPECT_NE(cache.exact_art("small.svg", 50, 50).texture, nullptr);
  EXPECT_EQ(cache.exact_art("blue.svg", side, side).texture, nullptr) << "the allowance is taken";
  cache.end_frame();
  EXPECT_NE(cache.exact_art("blue.svg", side, side).texture, nullptr);
}

TEST_F(TextureCacheTest, ExactArtNoLongerDrawnIsLetGo) {
  ASSERT_NE(settle("blue.svg", 200, 100), nullptr);
  // The first of these calls ends the frame in which settle() used the texture. The loop runs
  // kKeepFrames + 2 times, so kKeepFrames + 1 frames then pass without a request.
  for (std::uint64_t i = 0; i <= desktop::TextureCache::kKeepFrames + 1; ++i) cache.end_frame();
  EXPECT_EQ(cache.art_texture_count(), 0u);
}

// An empty svg selects the PNG, and png_alpha is read in that case alone.
struct OpacityCase {
  const char* name;
  const char* file;
  std::string svg;     // the file's content for an SVG
  Uint8 png_alpha;     // for a PNG: the alpha of its last pixel
  bool opaque;
};

// A parameterised case gets a fixture, and so a cache, of its own; that is why two cases can both
// use the name pic.svg without meeting each other's texture.
class OpacityTest : public TextureCacheTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(OpacityTest, OnlyArtWithoutATransparentPixelIsOpaque) {
  const OpacityCase& c = GetParam();
  if (c.svg.empty())
    write_png(c.file, c.png_alpha);
  else
    folder.write(c.file, c.svg);
  SDL_Texture* texture = settle(c.file, 120, 120);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache.opaque(texture), c.opaque);
}

// The alpha of 254 is one step below full, in one pixel out of four: that little is enough for the
// picture not to be opaque. The 0 in the SVG rows is not used.
INSTANTIATE_TEST_SUITE_P(Pictures, OpacityTest,
                         ::testing::Values(OpacityCase{"SolidSvg", "pic.svg", desktop_testing::solid_svg("#00ff00"), 0, true},
                                           OpacityCase{"HalfEmptySvg", "pic.svg", half_svg("#00ff00"), 0, false},
                                           OpacityCase{"OpaquePng", "pic.png", "", 255, true},
                                           OpacityCase{"PngWithOneTranslucentPixel", "pic.png", "", 254, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both have see-through pixels, so they are copied blended.
TEST_F(TextureCacheTest, PlaceholderAndDotAreNotOpaque) {
  for (SDL_Texture* texture : {cache.placeholder(), cache.dot()}) {
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(cache.opaque(texture));
    // Starts at a mode other than the expected one, so the check cannot pass on a value the query
    // left alone.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    ASSERT_EQ(SDL_GetTextureBlendMode(texture, &mode), 0);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
  }
}

// Drawn pictures: the first frame copies the size bucket scaled, the later ones
// the picture rasterised at its pixels; both must look the same.
class ExactDrawTest : public TextureCacheTest, public ::testing::WithParamInterface<int> {
 protected:
  // Draws as many frames as the parameter says and returns the surface of the last one. The
  // parameter has to be at least 1, or the result is null.
  SDL_Surface* draw_frames() {
    SDL_Surface* s = nullptr;
    for (int i = 0; i < GetParam(); ++i) s = draw();
    return s;
  }
};

TEST_F(TextureCacheTest, PictureAtItsPixelsCoversExactlyItsRectangle) {
  // The rectangle is centred on the middle of the screen at 960,540, so a size of 200 x 100 begins
  // at 960 - 100 = 860 and 540 - 50 = 490.
  ui::Image& image = element("Pic", {0, 0}, {200, 100}).add<ui::Image>();
  image.sprite = {"blue.svg", {100, 100}};
  for (int frame = 1; frame < desktop::TextureCache::kSteadyFrames; ++frame) draw();
  // The loop drew kSteadyFrames - 1 frames, so this is the first in which the picture can be
  // copied from a texture of its exact size.
  SDL_Surface* s = draw();
  // Screen pixels 860..1059 across and 490..589 down.
  EXPECT_TRUE(near(desktop_testing::pixel_of(s, 860, 490), {0, 0, 255, 255}));
  EXPECT_TRUE(near(desktop_testing::pixel_of(s, 1058, 588), {0, 0, 255, 255}));
  // One sample just outside each of the four edges has to be background still: a picture placed or
  // sized one pixel wrong would colour one of them.
  EXPECT_TRUE(near(desktop_testing::pixel_of(s, 859, 540), {0, 0, 0, 255}));
  EXPECT_TRUE(near(desktop_testing::pixel_of(s, 1060, 540), {0, 0, 0, 255}));
  EXPECT_TRUE(near(desktop_testing::pixel_of(s, 960, 489), {0, 0, 0, 255}));
  EXPECT_TRUE(near(desktop_testing::pixel_of(s, 960, 590), {0, 0, 0, 255}));
}

// Half of blue over red gives about 128 in both channels. If an opaque texture were copied without
// blending whatever its tint, the result would be plain blue.
TEST_P(ExactDrawTest, OpaquePictureFadedStillLetsTheBackgroundThrough) {
  solid("Back", {0, 0}, {400, 400}, {1, 0, 0, 1});
  ui::Image& image = element("Pic", {0, 0}, {200, 100}).add<ui::Image>();
  image.sprite = {"blue.svg", {100, 100}};
  image.color = {1, 1, 1, 0.5f};
  SDL_Surface* s = draw_frames();
  EXPECT_TRUE(near(at(s, {0, 0}), {128, 0, 128, 255}, 8)) << desktop_testing::describe(at(s, {0, 0}));
}

TEST_P(ExactDrawTest, TransparentPartOfAPictureShowsWhatLiesBeneath) {
  solid("Back", {0, 0}, {400, 400}, {1, 0, 0, 1});
  ui::Image& image = element("Pic", {0, 0}, {200, 200}).add<ui::Image>();
  image.sprite = {"half.svg", {100, 100}};
  SDL_Surface* s = draw_frames();
  // The picture reaches from -100 to 100 across, so -50 lies in its painted half and 50 in the
  // empty one.
  EXPECT_TRUE(near(at(s, {-50, 0}), {0, 0, 255, 255}));
  EXPECT_TRUE(near(at(s, {50, 0}), {255, 0, 0, 255}));
}

// Both elements use the same file at the same size, so a tint left behind on a shared texture
// would show on the plain one.
TEST_P(ExactDrawTest, TintOfASharedPictureIsItsOwn) {
  folder.write("white.svg", desktop_testing::solid_svg("#ffffff"));
  ui::Image& green = element("Green", {-200, 0}, {100, 100}).add<ui::Image>();
  green.sprite = {"white.svg", {100, 100}};
  green.color = {0, 1, 0, 1};
  ui::Image& plain = element("Plain", {200, 0}, {100, 100}).add<ui::Image>();
  plain.sprite = {"white.svg", {100, 100}};
  SDL_Surface* s = draw_frames();
  EXPECT_TRUE(near(at(s, {-200, 0}), {0, 255, 0, 255}));
  EXPECT_TRUE(near(at(s, {200, 0}), {255, 255, 255, 255}));
  // The tint changes after the frames were drawn, and one more frame has to show it: a new tint
  // does not wait for a steady count as a new size does.
  green.color = {1, 0, 0, 1};
  s = draw();
  EXPECT_TRUE(near(at(s, {-200, 0}), {255, 0, 0, 255})) << "a new tint is drawn at once";
}

// One frame shows the picture before its size has settled; kSteadyFrames + 1 frames end with one
// drawn after the exact texture could first be used.
INSTANTIATE_TEST_SUITE_P(Frames, ExactDrawTest, ::testing::Values(1, desktop::TextureCache::kSteadyFrames + 1),
                         [](const auto& info) { return info.param == 1 ? "FirstFrame" : "LaterFrames"; });

// Art textures past the budget are let go, those drawn longest ago first, never
// one the frame being drawn uses; one asked for again is made again.
TEST_F(TextureCacheTest, ArtTexturesPastTheBudgetAreLetGoLongestUnusedFirst) {
  // Each picture at a bucket of 1024 x 1024 pixels: 4 MiB a texture.
  const int pictures = static_cast<int>(desktop::kArtTextureBytes / (std::size_t{4} << 20)) + 3;
  // There are three more pictures than the budget holds. With a budget of 64 MiB, for example, 16
  // textures of 4 MiB would fit and 19 are asked for.
  for (int i = 0; i < pictures; ++i) folder.write("p" + std::to_string(i) + ".svg", desktop_testing::solid_svg("#00ff00"));
  std::vector<SDL_Texture*> made;
  for (int i = 0; i < pictures; ++i) {
    made.push_back(cache.art("p" + std::to_string(i) + ".svg", 1000, 1000).texture);
    // Ending the frame after each picture gives the textures different ages and leaves the earlier
    // ones free to be let go.
    cache.end_frame();
  }
  EXPECT_LE(cache.art_texture_bytes(), desktop::kArtTextureBytes);
  EXPECT_LT(cache.art_texture_count(), static_cast<std::size_t>(pictures));
  // The last one drawn is still the same texture; the first was let go and is made again.
  EXPECT_EQ(cache.art("p" + std::to_string(pictures - 1) + ".svg", 1000, 1000).texture, made.back());
  const desktop::Picture again = cache.art("p0.svg", 1000, 1000);
  ASSERT_NE(again.texture, nullptr);
  // Compared with the placeholder and not with the first texture made, because a new texture may
  // be given the address of one that was destroyed.
  EXPECT_NE(again.texture, cache.placeholder());
}

TEST_F(TextureCacheTest, ADrawnFrameKeepsEveryTextureItUsesWhateverTheBudget) {
  const int pictures = static_cast<int>(desktop::kArtTextureBytes / (std::size_t{4} << 20)) + 3;
  std::vector<SDL_Texture*> drawn;
  for (int i = 0; i < pictures; ++i) {
    folder.write("q" + std::to_string(i) + ".svg", desktop_testing::solid_svg("#ff0000"));
    drawn.push_back(cache.art("q" + std::to_string(i) + ".svg", 1000, 1000).texture);
  }
  // All the requests above fall in this one frame, so none of their textures may go when it ends,
  // although together they are past the budget.
  cache.end_frame();
  EXPECT_GT(cache.art_texture_bytes(), desktop::kArtTextureBytes);
  for (int i = 0; i < pictures; ++i)
    EXPECT_EQ(cache.art("q" + std::to_string(i) + ".svg", 1000, 1000).texture, drawn[static_cast<std::size_t>(i)]);
}

// An art texture keeps no copy of its pixels: they are made again when a tint asks, the same pixels.
TEST_F(TextureCacheTest, ArtPixelsAreMadeAgainOnlyWhenAsked) {
  const desktop::Picture bucket = cache.art("half.svg", 100, 100);
  SDL_Texture* exact = settle("half.svg", 60, 30);
  ASSERT_NE(exact, nullptr);
  // settle() returns the bare texture, so the picture is asked for once more in the same frame to
  // get the whole Picture.
  const desktop::Picture exact_picture = cache.exact_art("half.svg", 60, 30);
  EXPECT_FALSE(bucket.pixels);
  EXPECT_FALSE(exact_picture.pixels);
  const std::optional<desktop::PictureView> pixels = exact_picture.view();
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 60);
  EXPECT_EQ(pixels->height, 30);
  // The pitch is the number of bytes from one row to the next and a pixel takes 4 bytes. Columns 5
  // and 55 of 60 lie on either side of the middle at 30, in row 10.
  const std::uint8_t* left = pixels->rgba + 10 * pixels->pitch + 5 * 4;
  const std::uint8_t* right = pixels->rgba + 10 * pixels->pitch + 55 * 4;
  EXPECT_TRUE(near({left[0], left[1], left[2], left[3]}, {0, 0, 255, 255}));
  EXPECT_EQ(left[3], 255);
  EXPECT_EQ(right[3], 0);
  const std::optional<desktop::PictureView> bucket_pixels = bucket.view();
  ASSERT_TRUE(bucket_pixels);
  int w = 0, h = 0;
  // The cache chooses the size of a bucket, so the pixels are compared with the texture's own size
  // and not with the 100 asked for.
  SDL_QueryTexture(bucket.texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(bucket_pixels->width, w);
  EXPECT_EQ(bucket_pixels->height, h);
  EXPECT_FALSE(cache.pixels_of(cache.placeholder())) << "not made from art";
}

}  // namespace
