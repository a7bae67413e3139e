/*
 * Checks that textures tinted ahead of time look like the renderer's own tinted copies, and that
 * they are reused rather than made anew. Bench holds the source pixels, the texture uploaded from
 * them and a surface to draw on. A test passes its picture to tinted(), which returns a texture,
 * whether it is opaque, and the tint that the copy still has to apply. Reuse is followed through
 * texture pointers and stamps, with end_frame() marking the frames between requests.
 */
#include "platform/desktop/sdl/tinted_textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/desktop/sdl/draw_list.h"

namespace {

// 16 x 16 makes 256 pixels, as many as a byte has values, so the see-through picture holds each
// alpha from 0 to 255 exactly once.
constexpr int kSide = 16;

// A software renderer over a kSide x kSide surface, and a picture of RGBA pixels uploaded to it.
struct Bench {
  // Members are made in the order of their declaration before this body runs, so the renderer
  // exists by the time the texture is uploaded through it.
  explicit Bench(bool opaque) : rgba(kSide * kSide * 4) {
    // Every pixel its own colour; see-through pictures run through every strength.
    for (int i = 0; i < kSide * kSide; ++i) {
      // The casts keep the low byte, so the ramps wrap instead of stopping: pixel 37 gets red 259
      // - 256 = 3, and pixel 100 gets green -45 + 256 = 211.
      rgba[i * 4 + 0] = static_cast<std::uint8_t>(i * 7);
      rgba[i * 4 + 1] = static_cast<std::uint8_t>(255 - i * 3);
      rgba[i * 4 + 2] = static_cast<std::uint8_t>(i * 13);
      rgba[i * 4 + 3] = opaque ? 255 : static_cast<std::uint8_t>(i);
    }
    desktop::upload_rgba(renderer.get(), texture, rgba.data(), kSide, kSide, kSide * 4);
  }
  desktop::Picture picture() const {
    // The view points into `rgba`, with 16 * 4 = 64 bytes to a row, so the bench must outlive it
    // and the vector must not be resized meanwhile.
    return {texture.get(), desktop::PictureView{rgba.data(), kSide, kSide, kSide * 4}};
  }
  // The surface after the texture is copied over the ground, tinted by the renderer itself.
  std::vector<Uint32> drawn_by_renderer(SDL_Color tint) {
    return draw(texture.get(), tint, true);
  }
  std::vector<Uint32> draw(SDL_Texture* t, SDL_Color tint, bool blend) {
    // Through the renderer, which may hold back commands until it is flushed.
    SDL_SetRenderDrawColor(renderer.get(), 0x20, 0x80, 0xC0, 0xFF);
    SDL_RenderClear(renderer.get());
    // SDL keeps these settings on the texture from one copy to the next, so all three are set on
    // each draw; otherwise the tint of an earlier draw would carry over.
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), t, nullptr, nullptr);
    SDL_RenderFlush(renderer.get());
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    // Sixteen pixels of four bytes fill a row without padding, so the surface can be read as one
    // run of 256 pixels.
    return {p, p + kSide * kSide};
  }

  desktop::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  std::vector<std::uint8_t> rgba;
  desktop::TexturePtr texture;
};

// The most two ARGB pixels differ by in any channel.
int difference(Uint32 a, Uint32 b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

struct TintCase {
  bool opaque;
  SDL_Color tint;
};

class TintedTexturesTest : public ::testing::TestWithParam<TintCase> {};

TEST_P(TintedTexturesTest, LookAsTheRenderersOwnTintedCopy) {
  const TintCase c = GetParam();
  Bench bench(c.opaque);
  desktop::TintedTextures tints(bench.renderer.get());
  const std::vector<Uint32> expected = bench.drawn_by_renderer(c.tint);
  const desktop::TintedCopy copy = tints.tinted(bench.picture(), c.opaque, c.tint);
  ASSERT_NE(copy.texture, nullptr);
  EXPECT_NE(copy.texture, bench.texture.get()) << "a tinted texture of its own";
  EXPECT_EQ(copy.opaque, c.opaque);
  // Applies what tinted() left for the copy to do. Blending may be dropped only if the pixels are
  // opaque and the remaining alpha is 255: an opaque picture at alpha 15 must still let the ground
  // through.
  const std::vector<Uint32> drawn = bench.draw(copy.texture, copy.tint, !(copy.opaque && copy.tint.a == 255));
  // The two ways may round at different points, so a difference of two steps in a channel is
  // accepted.
  for (int i = 0; i < kSide * kSide; ++i)
    ASSERT_LE(difference(drawn[i], expected[i]), 2)
        << "pixel " << i << std::hex << ": " << drawn[i] << " vs " << expected[i];
}

INSTANTIATE_TEST_SUITE_P(
    Tints, TintedTexturesTest,
    ::testing::Values(TintCase{false, {255, 245, 230, 255}}, TintCase{false, {255, 255, 255, 185}},
                      TintCase{false, {40, 200, 90, 120}}, TintCase{true, {255, 245, 230, 255}},
                      TintCase{true, {255, 255, 255, 15}}, TintCase{true, {10, 20, 250, 200}}));

TEST(TintedTextures, AnOpaquePictureFadesWithoutATextureForEachStrength) {
  Bench bench(true);
  desktop::TintedTextures tints(bench.renderer.get());
  // The two requests differ in alpha alone. As the pixels are opaque, the alpha can stay in the
  // returned tint, and one texture serves both 128 and 60.
  const desktop::TintedCopy half = tints.tinted(bench.picture(), true, {255, 255, 255, 128});
  const desktop::TintedCopy less = tints.tinted(bench.picture(), true, {255, 255, 255, 60});
  EXPECT_EQ(half.texture, less.texture);
  EXPECT_EQ(less.tint.a, 60);
  Uint32 format = 0;
  SDL_QueryTexture(half.texture, &format, nullptr, nullptr, nullptr);
  EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format)) << "the strength is the copy's, not the pixels'";
}

TEST(TintedTextures, AHeldTintKeepsItsTextureAndAFadeReusesTheLastOnes) {
  Bench bench(false);
  desktop::TintedTextures tints(bench.renderer.get());
  const SDL_Color held{200, 100, 50, 255};
  const desktop::TintedCopy first = tints.tinted(bench.picture(), false, held);
  // Read now and kept as a number, to be compared with the stamp of the same texture a frame
  // later.
  const std::uintptr_t stamp = desktop::stamp_of(first.texture);
  tints.end_frame();
  const desktop::TintedCopy again = tints.tinted(bench.picture(), false, held);
  EXPECT_EQ(again.texture, first.texture);
  EXPECT_EQ(desktop::stamp_of(again.texture), stamp) << "unchanged, so a frame drawn again need not draw it";
  tints.end_frame();

  std::vector<SDL_Texture*> used;
  std::vector<std::uintptr_t> stamps;
  // Five frames, at alpha 250, 240, 230, 220 and 210. The picture has see-through pixels, so here
  // each strength calls for new pixels rather than just a different tint on the copy.
  for (Uint8 alpha = 250; alpha > 200; alpha -= 10) {
    const desktop::TintedCopy fading = tints.tinted(bench.picture(), false, {255, 255, 255, alpha});
    used.push_back(fading.texture);
    stamps.push_back(desktop::stamp_of(fading.texture));
    tints.end_frame();
  }
  for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_NE(stamps[i], stamps[i - 1]) << "each strength is new";
  // The fade takes turns between two textures, so the one used in the frame before is not
  // overwritten. The pointer comes back while the stamp changes, so the pointer alone cannot tell
  // whether the content is the same.
  EXPECT_EQ(used[2], used[0]) << "the texture of two frames before is made over";
  EXPECT_EQ(used[3], used[1]);
}

TEST(TintedTextures, APictureWithoutItsPixelsOrUntintedIsCopiedAsItIs) {
  Bench bench(false);
  desktop::TintedTextures tints(bench.renderer.get());
  const desktop::TintedCopy untinted = tints.tinted(bench.picture(), false, {255, 255, 255, 255});
  EXPECT_EQ(untinted.texture, bench.texture.get());
  // Without a view of the pixels there is nothing to make a tinted texture from, so the original
  // comes back together with the whole tint for the copy to apply.
  const desktop::TintedCopy unknown = tints.tinted({bench.texture.get(), std::nullopt}, false, {90, 90, 90, 255});
  EXPECT_EQ(unknown.texture, bench.texture.get());
  EXPECT_EQ(unknown.tint.r, 90) << "the copy tints it";
}

}  // namespace
