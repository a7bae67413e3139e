/*
 * Checks how art files become pixels: the size steps for rasterising, SVGs drawn at a chosen width
 * or an exact size, and PNGs kept at their own size. Files that cannot be read must be reported
 * once and then remembered as broken. The last tests compare the size read from an SVG's root
 * element with the rasterised one, and fill the cache of decoded pixels past its budget.
 */
#include "platform/desktop/sdl/art_library.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/desktop/sdl/cache_budget.h"
#include "platform/frame/svg_reader.h"

#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using desktop_testing::TempFolder;

struct BucketCase {
  int pixels;
  int bucket;
};

class SizeBucketTest : public ::testing::TestWithParam<BucketCase> {};

TEST_P(SizeBucketTest, RoundsUpToAQuarterOctaveStep) {
  EXPECT_EQ(desktop::size_bucket(GetParam().pixels), GetParam().bucket);
}

// Four steps to each doubling, rounded up to whole pixels. Between 64 and 128 they are 77, 91, 108
// and 128, so 100 gives 108 and 109 already gives 128. From 256 the next step is 304.4, hence 305
// for 300. Sizes below 8 give 8, and very large ones stop at kMaxBucket.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeBucketTest,
                         ::testing::Values(BucketCase{0, 8}, BucketCase{8, 8}, BucketCase{9, 10}, BucketCase{100, 108},
                                           BucketCase{108, 108}, BucketCase{109, 128}, BucketCase{300, 305},
                                           BucketCase{100000, desktop::kMaxBucket}));

// Stops at kMaxBucket because above it the result is capped and does fall below the size asked
// for.
TEST(SizeBucketTest, NeverSmallerThanAsked) {
  for (int px = 1; px <= desktop::kMaxBucket; px += 7) ASSERT_GE(desktop::size_bucket(px), px);
}

class ArtLibraryTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
  TempFolder folder;
  // Declared after the harness and the folder because its initialiser uses both; members are built
  // in the order they are declared.
  desktop::ArtLibrary art{folder.path().string(), h.world.log()};
};

TEST_F(ArtLibraryTest, SvgIsRasterisedWideEnoughForTheDrawnSize) {
  folder.write("wide.svg", desktop_testing::solid_svg("#00ff00", 200, 100));
  // Drawn 300 x 300: the height needs 300 pixels, so the width needs 600.
  const int width = art.raster_width("wide.svg", 300, 300);
  // A lower bound, since the width may be rounded up. The picture is twice as wide as high, so 600
  // or more across gives the 300 rows checked below.
  EXPECT_GE(width, 600);
  const SDL_Surface* pixels = art.load("wide.svg", width);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->w, width);
  EXPECT_GE(pixels->h, 300);
}

TEST_F(ArtLibraryTest, ExactLoadCoversExactlyTheAskedPixels) {
  folder.write("wide.svg", desktop_testing::solid_svg("#00ff00", 200, 100));
  // None of these but 301 x 150 comes near the picture's own 2:1, so the exact size has to win
  // over the proportions. The last pixel of the last row is sampled to show that the colour
  // reaches the far edge.
  for (const auto& [w, h] : {std::pair{300, 300}, std::pair{301, 150}, std::pair{90, 7}}) {
    desktop::SurfacePtr pixels = art.load_exact("wide.svg", w, h);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->w, w);
    EXPECT_EQ(pixels->h, h);
    const desktop_testing::Rgba corner = desktop_testing::pixel_of(pixels.get(), w - 1, h - 1);
    EXPECT_TRUE(desktop_testing::near(corner, {0, 255, 0, 255})) << desktop_testing::describe(corner);
  }
  // A side of zero gives no surface.
  EXPECT_FALSE(art.load_exact("wide.svg", 0, 10));
}

TEST_F(ArtLibraryTest, PngIsDecodedAtItsOwnSize) {
  desktop::SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(made.get(), nullptr, SDL_MapRGBA(made->format, 10, 20, 30, 255));
  ASSERT_EQ(IMG_SavePNG(made.get(), folder.file("dot.png").c_str()), 0);
  // Zero for a PNG, whatever size is asked for: it has no width to be rasterised at.
  EXPECT_EQ(art.raster_width("dot.png", 500, 500), 0);
  auto pixels = art.pixels("dot.png");
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 3);
  EXPECT_EQ(pixels->height, 2);
  EXPECT_EQ(pixels->rgba[0], 10);
  EXPECT_EQ(pixels->rgba[1], 20);
  EXPECT_EQ(pixels->rgba[2], 30);
  EXPECT_EQ(pixels->rgba[3], 255);
}

struct BadFileCase {
  const char* name;
  const char* content;  // null: no file at all
};

class BadArtTest : public ArtLibraryTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadArtTest, ReportedOnceAndNeverLoaded) {
  if (GetParam().content) folder.write(GetParam().name, GetParam().content);
  // Nine calls in three rounds must log a single error, so the failure has to be remembered across
  // load, pixels and raster_width alike.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(art.load(GetParam().name, 64));
    EXPECT_FALSE(art.pixels(GetParam().name));
    art.raster_width(GetParam().name, 64, 64);
  }
  EXPECT_TRUE(art.is_broken(GetParam().name));
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Files, BadArtTest,
                         ::testing::Values(BadFileCase{"missing.svg", nullptr}, BadFileCase{"garbage.svg", "<svg"},
                                           BadFileCase{"garbage.png", "not a png at all"},
                                           BadFileCase{"empty.png", ""}),
                         [](const auto& info) {
                           // Test names may not contain a dot, so "garbage.svg" becomes
                           // "garbage_svg". The extension is kept because "garbage.png" would
                           // otherwise have the same name.
                           std::string n = info.param.name;
                           return n.substr(0, n.find('.')) + "_" + n.substr(n.find('.') + 1);
                         });

// An SVG's proportions are read from its root element rather than rasterised:
// for every art file of the game they are the size it is rasterised at.
TEST(ArtProportionsTest, TheRootElementGivesTheSizeEveryArtFileIsRasterisedAt) {
  namespace fs = std::filesystem;
  // Four levels up from this source file's folder is the root that holds both tests and content.
  // The test therefore needs the source tree in place when it runs.
  const fs::path art = fs::path(__FILE__).parent_path() / ".." / ".." / ".." / ".." / "content" / "art";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(art)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<frame::SvgSize> size = frame::svg_size(text);
    ASSERT_TRUE(size) << entry.path();
    // A width and height of 0 ask SDL_image for the SVG's own size, which is the one to compare
    // with.
    desktop::SurfacePtr rasterised(IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), 0, 0));
    ASSERT_TRUE(rasterised) << entry.path();
    EXPECT_EQ(size->width, rasterised->w) << entry.path();
    EXPECT_EQ(size->height, rasterised->h) << entry.path();
    ++files;
  }
  // Guards against passing on a folder without a single SVG, where the loop would check nothing.
  EXPECT_GT(files, 0);
}

// Decoded pixels past the budget are let go, those used longest ago first, and
// decoded again (the same pixels) when asked for again.
TEST_F(ArtLibraryTest, DecodedPixelsPastTheBudgetAreLetGoAndDecodedAgain) {
  folder.write("first.svg", desktop_testing::solid_svg("#123456"));
  // 1024 x 1024 RGBA: 4 MiB each.
  const int pictures = static_cast<int>(desktop::kDecodedArtBytes / (std::size_t{4} << 20)) + 3;
  ASSERT_TRUE(art.load("first.svg", 1024));
  for (int i = 0; i < pictures; ++i) {
    folder.write("p" + std::to_string(i) + ".svg", desktop_testing::solid_svg("#00ff00"));
    ASSERT_TRUE(art.load("p" + std::to_string(i) + ".svg", 1024));
    // Checked after each load, so the budget may not be exceeded even between two loads.
    EXPECT_LE(art.decoded_bytes(), desktop::kDecodedArtBytes);
  }
  const SDL_Surface* again = art.load("first.svg", 1024);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->w, 1024);
  const desktop_testing::Rgba pixel = desktop_testing::pixel_of(const_cast<SDL_Surface*>(again), 512, 512);
  // The other pictures are green, so this colour proves that the file itself was decoded again and
  // no other picture's pixels were handed back.
  EXPECT_TRUE(desktop_testing::near(pixel, {0x12, 0x34, 0x56, 255})) << desktop_testing::describe(pixel);
  EXPECT_LE(art.decoded_bytes(), desktop::kDecodedArtBytes);
}

}  // namespace
