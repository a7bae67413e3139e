/*
 * Checks how rendered text is shared, measured and let go by the text cache. The tests call
 * render() directly and compare the textures and sizes it returns, so nothing is drawn to the
 * target. Frames pass only where a test calls end_frame(), which is what ages the texts that are
 * no longer asked for.
 */
#include "platform/desktop/sdl/text_cache.h"

#include "tests/platform/desktop/desktop_fixture.h"

namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
  desktop::FontLibrary fonts{h.world.log()};
  // A software renderer needs a surface to exist, and its size plays no part here. The cache is
  // declared last because it takes the renderer and the fonts, so it is destroyed before both.
  desktop::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
  desktop::TextCache cache{renderer.get(), fonts};
};

TEST_F(TextCacheTest, SameTextAndStyleIsRenderedOnce) {
  const desktop::TextStyle style{40, false, 600, ui::TextAlign::center, 0};
  const desktop::RenderedText a = cache.render("Wash", style);
  ASSERT_NE(a.texture, nullptr);
  EXPECT_GT(a.width, 40);
  EXPECT_GE(a.height, 40);
  EXPECT_EQ(cache.render("Wash", style).texture, a.texture);
  desktop::TextStyle bold = style;
  bold.bold = true;
  EXPECT_NE(cache.render("Wash", bold).texture, a.texture);
  EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextCacheTest, NarrowWrapWidthBreaksTheLine) {
  const desktop::RenderedText wide = cache.render("Pick a pouch", {40, false, 2000, ui::TextAlign::left, 0});
  const desktop::RenderedText narrow = cache.render("Pick a pouch", {40, false, 150, ui::TextAlign::left, 0});
  EXPECT_GT(narrow.height, wide.height);
  EXPECT_LT(narrow.width, wide.width);
}

TEST_F(TextCacheTest, OutlineIsPaddedByItsWidthOnEverySide) {
  const desktop::RenderedText plain = cache.render("Done", {40, true, 600, ui::TextAlign::center, 0});
  // The wrap width grows by the outline on both sides, 600 + 2 * 3 = 606, which leaves the letters
  // the same room as in the plain text.
  const desktop::RenderedText outlined = cache.render("Done", {40, true, 606, ui::TextAlign::center, 3});
  EXPECT_EQ(outlined.width, plain.width + 6);
  EXPECT_EQ(outlined.height, plain.height + 6);
}

TEST_F(TextCacheTest, TextsNoLongerDrawnAreLetGo) {
  const desktop::TextStyle style{30, false, 400, ui::TextAlign::center, 0};
  cache.render("Kept", style);
  cache.render("Dropped", style);
  // Runs kKeepFrames + 1 times. "Dropped" was last asked for before the first of these frames
  // ended, while "Kept" is asked for again in each of them.
  for (std::uint64_t i = 0; i <= desktop::TextCache::kKeepFrames; ++i) {
    cache.render("Kept", style);
    cache.end_frame();
  }
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST_F(TextCacheTest, EmptyTextDrawsNothing) {
  EXPECT_EQ(cache.render("", {30, false, 400, ui::TextAlign::center, 0}).texture, nullptr);
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
