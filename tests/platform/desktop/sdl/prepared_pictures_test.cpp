/*
 * Checks the textures that PreparedPictures makes ahead of drawing, with tint and size already
 * worked into the pixels. Bench supplies a small picture, its texture and a software renderer
 * whose surface can be read back. A test asks for a prepared copy, draws it with the tint still
 * left in the copy, and compares the surface with what the renderer's own tinting gives. Others
 * compare texture pointers and stamps to see when a texture is kept, made over or not made.
 */
#include "platform/desktop/sdl/prepared_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/desktop/sdl/draw_list.h"

namespace {

constexpr int kSide = 16;     // of the picture
constexpr int kCanvas = 160;  // of the surface drawn on
constexpr SDL_Rect kOwnSize{0, 0, kSide, kSide};

// A software renderer over a kSide x kSide surface, and a picture of RGBA pixels uploaded to it.
struct Bench {
  // The ramps stay within a byte at side 16: x * 16 ends at 240, 255 - y * 16 at 15, and y * 17 at
  // exactly 255, so the strength runs from fully clear to fully opaque. A larger kSide would make
  // them wrap.
  explicit Bench(bool opaque) : rgba(kSide * kSide * 4) {
    // Smooth ramps of colour and strength, so smooth scaling changes them only a little.
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        std::uint8_t* p = &rgba[(y * kSide + x) * 4];
        p[0] = static_cast<std::uint8_t>(x * 16);
        p[1] = static_cast<std::uint8_t>(255 - y * 16);
        p[2] = static_cast<std::uint8_t>((x + y) * 8);
        p[3] = opaque ? 255 : static_cast<std::uint8_t>(y * 17);
      }
    }
    desktop::upload_rgba(renderer.get(), texture, rgba.data(), kSide, kSide, kSide * 4);
  }
  // The view points into this bench's own pixel vector, so the bench has to outlive whatever uses
  // the picture.
  desktop::Picture picture() const {
    return {texture.get(), desktop::PictureView{rgba.data(), kSide, kSide, kSide * 4}};
  }
  // The surface after the texture is copied onto `onto` over the ground, tinted and scaled by the renderer itself.
  std::vector<Uint32> drawn_by_renderer(SDL_Color tint, const SDL_Rect& onto = kOwnSize) {
    return draw(texture.get(), tint, true, onto);
  }
  // The surface after `t` is copied onto `onto` over the ground, within each of the `parts` in turn.
  std::vector<Uint32> draw(SDL_Texture* t, SDL_Color tint, bool blend, const SDL_Rect& onto = kOwnSize,
                           const std::vector<SDL_Rect>& parts = {{0, 0, kCanvas, kCanvas}}) {
    // Through the renderer, which may hold back commands until it is flushed.
    SDL_SetRenderDrawColor(renderer.get(), 0x20, 0x80, 0xC0, 0xFF);
    SDL_RenderClear(renderer.get());
    // These settings stay on the texture after the call, so they are set anew for every draw;
    // otherwise one draw's tint would leak into the next.
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    for (const SDL_Rect& part : parts) {
      SDL_RenderSetClipRect(renderer.get(), &part);
      SDL_RenderCopy(renderer.get(), t, nullptr, &onto);
    }
    // Without the flush, queued copies might not have reached the surface when its pixels are
    // read.
    SDL_RenderFlush(renderer.get());
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    // Copied out as one block, which works because 160 pixels of 4 bytes leave no padding between
    // rows. The caller's copy then survives the next draw.
    return {p, p + kCanvas * kCanvas};
  }

  // The order of these members matters: the renderer is built on the surface, and on destruction
  // the texture goes before the renderer that owns it, and the renderer before its surface.
  desktop::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kCanvas, kCanvas, 32, SDL_PIXELFORMAT_ARGB8888)};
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

class PreparedTintTest : public ::testing::TestWithParam<TintCase> {};

TEST_P(PreparedTintTest, LookAsTheRenderersOwnTintedCopy) {
  const TintCase c = GetParam();
  Bench bench(c.opaque);
  desktop::PreparedPictures prepared(bench.renderer.get());
  const std::vector<Uint32> expected = bench.drawn_by_renderer(c.tint);
  const desktop::PreparedCopy copy = prepared.prepare(bench.picture(), c.opaque, c.tint, kSide, kSide);
  ASSERT_NE(copy.texture, nullptr);
  EXPECT_NE(copy.texture, bench.texture.get()) << "a tinted texture of its own";
  EXPECT_EQ(copy.opaque, c.opaque);
  // Blending is turned off just for an opaque copy at full strength. An opaque picture with tint
  // alpha 15 still reports opaque, yet has to be blended over the ground.
  const std::vector<Uint32> drawn = bench.draw(copy.texture, copy.tint, !(copy.opaque && copy.tint.a == 255));
  // The loop covers the whole canvas, so a copy that spilled outside its 16 x 16 target would fail
  // as well. A difference of 2 leaves room for rounding.
  for (int i = 0; i < kCanvas * kCanvas; ++i)
    ASSERT_LE(difference(drawn[i], expected[i]), 2)
        << "pixel " << i << std::hex << ": " << drawn[i] << " vs " << expected[i];
}

INSTANTIATE_TEST_SUITE_P(
    Tints, PreparedTintTest,
    ::testing::Values(TintCase{false, {255, 245, 230, 255}}, TintCase{false, {255, 255, 255, 185}},
                      TintCase{false, {40, 200, 90, 120}}, TintCase{true, {255, 245, 230, 255}},
                      TintCase{true, {255, 255, 255, 15}}, TintCase{true, {10, 20, 250, 200}}));

TEST(PreparedPictures, AScaledPictureIsStretchedToItsPixelsAndLooksAlikeDrawnWholeOrInParts) {
  Bench bench(false);
  desktop::PreparedPictures prepared(bench.renderer.get());
  const SDL_Color tint{255, 200, 150, 230};
  const SDL_Rect onto{2, 3, 150, 130};
  const desktop::PreparedCopy copy = prepared.prepare(bench.picture(), false, tint, onto.w, onto.h);
  int w = 0, h = 0;
  SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, onto.w);
  EXPECT_EQ(h, onto.h);
  const std::vector<Uint32> whole = bench.draw(copy.texture, copy.tint, true, onto);
  // The three parts meet without overlapping, the first above row 40 and the others on either side
  // of column 70. An overlap would blend the translucent copy twice there. Their far edges reach
  // beyond the canvas, which clipping allows.
  const std::vector<SDL_Rect> parts{{0, 0, kCanvas, 40}, {0, 40, 70, kCanvas}, {70, 40, kCanvas, kCanvas}};
  const std::vector<Uint32> in_parts = bench.draw(copy.texture, copy.tint, true, onto, parts);
  EXPECT_EQ(in_parts, whole) << "no seam where a frame is drawn in parts";
  // Smooth ramps stretched: the middle of the copy shows the middle of the picture, tinted.
  const std::vector<Uint32> own_size = bench.drawn_by_renderer(tint);
  // This is pixel (2 + 75, 3 + 65) = (77, 68), compared with pixel (8, 8) of the unscaled picture.
  // The wider limit of 12 is needed because stretching samples between source pixels.
  const Uint32 middle = whole[(onto.y + onto.h / 2) * kCanvas + onto.x + onto.w / 2];
  EXPECT_LE(difference(middle, own_size[(kSide / 2) * kCanvas + kSide / 2]), 12) << std::hex << middle;
}

TEST(PreparedPictures, ASmallPictureDrawnScaledIsLeftToTheRenderer) {
  Bench bench(false);
  desktop::PreparedPictures prepared(bench.renderer.get());
  // The same picture gets a texture of its own at 150 x 130 and at its own size, but not at 11 x
  // 9. The tint then comes back untouched in the copy for the renderer to apply.
  const desktop::PreparedCopy copy = prepared.prepare(bench.picture(), false, {200, 200, 200, 255}, 11, 9);
  EXPECT_EQ(copy.texture, bench.texture.get());
  EXPECT_EQ(copy.tint.r, 200);
}

TEST(PreparedPictures, AnOpaquePictureFadesWithoutATextureForEachStrength) {
  Bench bench(true);
  desktop::PreparedPictures prepared(bench.renderer.get());
  // The tint is white, so the two requests differ in strength alone and can share one texture,
  // with 128 and 60 carried in each copy's tint.
  const desktop::PreparedCopy half = prepared.prepare(bench.picture(), true, {255, 255, 255, 128}, kSide, kSide);
  const desktop::PreparedCopy less = prepared.prepare(bench.picture(), true, {255, 255, 255, 60}, kSide, kSide);
  EXPECT_EQ(half.texture, less.texture);
  EXPECT_EQ(less.tint.a, 60);
  Uint32 format = 0;
  SDL_QueryTexture(half.texture, &format, nullptr, nullptr, nullptr);
  EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format)) << "the strength is the copy's, not the pixels'";
}

TEST(PreparedPictures, AHeldTintKeepsItsTextureAndAFadeReusesTheLastOnes) {
  Bench bench(false);
  desktop::PreparedPictures prepared(bench.renderer.get());
  const SDL_Color held{200, 100, 50, 255};
  const desktop::PreparedCopy first = prepared.prepare(bench.picture(), false, held, kSide, kSide);
  const std::uintptr_t stamp = desktop::stamp_of(first.texture);
  prepared.end_frame();
  const desktop::PreparedCopy again = prepared.prepare(bench.picture(), false, held, kSide, kSide);
  EXPECT_EQ(again.texture, first.texture);
  EXPECT_EQ(desktop::stamp_of(again.texture), stamp) << "unchanged, so a frame drawn again need not draw it";
  prepared.end_frame();

  std::vector<SDL_Texture*> used;
  std::vector<std::uintptr_t> stamps;
  // Five frames, with strengths 250, 240, 230, 220 and 210.
  for (Uint8 alpha = 250; alpha > 200; alpha -= 10) {
    const desktop::PreparedCopy fading = prepared.prepare(bench.picture(), false, {255, 255, 255, alpha}, kSide, kSide);
    used.push_back(fading.texture);
    stamps.push_back(desktop::stamp_of(fading.texture));
    prepared.end_frame();
  }
  // The pointers come round again during a fade, so it is the stamp, not the pointer, that shows a
  // texture's content has changed.
  for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_NE(stamps[i], stamps[i - 1]) << "each strength is new";
  EXPECT_EQ(used[2], used[0]) << "the texture of two frames before is made over";
  EXPECT_EQ(used[3], used[1]);
}

TEST(PreparedPictures, APictureWithoutItsPixelsOrUntintedIsCopiedAsItIs) {
  Bench bench(false);
  desktop::PreparedPictures prepared(bench.renderer.get());
  const desktop::PreparedCopy untinted = prepared.prepare(bench.picture(), false, {255, 255, 255, 255}, kSide, kSide);
  EXPECT_EQ(untinted.texture, bench.texture.get());
  // With no pixels to read, no tinted texture can be made.
  const desktop::PreparedCopy unknown =
      prepared.prepare({bench.texture.get(), std::nullopt}, false, {90, 90, 90, 255}, kSide, kSide);
  EXPECT_EQ(unknown.texture, bench.texture.get());
  EXPECT_EQ(unknown.tint.r, 90) << "the copy tints it";
}

}  // namespace
