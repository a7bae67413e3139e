#include "platform/desktop/sdl/solid_fills.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/sdl/sdl_handles.h"

namespace {

constexpr int kSize = 64;
constexpr Uint32 kGround = 0xFF3070A0u;  // ARGB

// A software renderer over a surface of kSize x kSize filled with kGround.
struct Canvas {
  Canvas() { clear(); }
  // Straight onto the surface, once what the renderer holds back is drawn.
  void clear() {
    SDL_RenderFlush(renderer.get());
    SDL_FillRect(surface.get(), nullptr, kGround);
  }
  Uint32 at(int x, int y) const {
    // The pitch counts bytes and may include padding, so a row is pitch / 4 pixels long. Nothing
    // checks x and y, so both must lie in 0..63.
    return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
  }

  // The renderer draws into the surface, so the surface is declared first: it is made before the
  // renderer and destroyed after it.
  desktop::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

// Whether two ARGB pixels differ by at most one step in every channel.
bool close(Uint32 a, Uint32 b) {
  // Each byte becomes an int before the subtraction, as 0x80 - 0x81 in Uint32 would wrap round to
  // a huge number. That pair passes, while 0x80 and 0x82 do not.
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) return false;
  return true;
}

// What the renderer's own blended fill makes of kGround.
Uint32 blended_by_renderer(SDL_Color color) {
  Canvas reference;
  SDL_SetRenderDrawBlendMode(reference.renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(reference.renderer.get(), color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(reference.renderer.get(), nullptr);
  SDL_RenderFlush(reference.renderer.get());
  return reference.at(0, 0);
}

TEST(SolidFills, BlendLikeTheRenderersOwnFillInsideTheAreaAndLeaveTheRest) {
  const SDL_Color colours[] = {{255, 0, 0, 128}, {42, 24, 56, 153}, {250, 250, 250, 10}, {0, 0, 0, 255},
                               {200, 100, 50, 255}};
  for (const SDL_Color colour : colours) {
    Canvas canvas;
    desktop::SolidFills fills(canvas.renderer.get());
    fills.fill({10.6f, 20.2f, 30.9f, 10.5f}, colour);
    SDL_RenderFlush(canvas.renderer.get());
    const Uint32 expected = blended_by_renderer(colour);
    SCOPED_TRACE(testing::Message() << "alpha " << int(colour.a));
    // Corner and size cut toward zero: columns 10..39, rows 20..29.
    EXPECT_TRUE(close(canvas.at(10, 20), expected)) << std::hex << canvas.at(10, 20) << " vs " << expected;
    EXPECT_TRUE(close(canvas.at(39, 29), expected));
    EXPECT_EQ(canvas.at(9, 20), kGround);
    // Tells cutting the size from cutting the far edge: 10.6 + 30.9 = 41.5 would be cut to 41 and
    // paint column 40, while 10 + 30 ends at column 39.
    EXPECT_EQ(canvas.at(40, 29), kGround);
    EXPECT_EQ(canvas.at(10, 30), kGround);
  }
}

TEST(SolidFills, KeepToTheClipAndDrawAThinFillAsOnePixel) {
  Canvas canvas;
  desktop::SolidFills fills(canvas.renderer.get());
  const SDL_Rect clip{0, 0, 16, 16};
  SDL_RenderSetClipRect(canvas.renderer.get(), &clip);
  // Reaches from 8 to 47 both ways, across the clip's edge at 16, so 15, 15 is painted and 16, 16
  // is not.
  fills.fill({8, 8, 40, 40}, {255, 255, 255, 100});
  fills.fill({2, 2, 0.5f, 0.5f}, {255, 255, 255, 100});
  SDL_RenderFlush(canvas.renderer.get());
  EXPECT_NE(canvas.at(15, 15), kGround);
  EXPECT_EQ(canvas.at(16, 16), kGround) << "outside the clip";
  EXPECT_NE(canvas.at(2, 2), kGround) << "a fill under a pixel still covers one";
  EXPECT_EQ(canvas.at(3, 3), kGround);
}

TEST(SolidFills, AColourDrawnLargerThanBeforeAndColoursPastTheKeptOnesStayRight) {
  Canvas canvas;
  desktop::SolidFills fills(canvas.renderer.get());
  const SDL_Color grey{128, 128, 128, 128};
  fills.fill({0, 0, 4, 4}, grey);
  // Asks for two colours more than kMostColours after grey, so that grey is then wanted again with
  // the kept ones used up. k is a Uint8, so the bound must stay at 255 or less for the loop to
  // end.
  for (Uint8 k = 0; k < desktop::SolidFills::kMostColours + 2; ++k) fills.fill({0, 0, 2, 2}, {k, 0, 0, 128});
  // The small fills matter for what they leave in `fills`, not for their pixels. With the ground
  // back, the large grey fill blends once over kGround, as the expected colour does.
  canvas.clear();
  fills.fill({0, 0, kSize, kSize}, grey);
  SDL_RenderFlush(canvas.renderer.get());
  const Uint32 expected = blended_by_renderer(grey);
  EXPECT_TRUE(close(canvas.at(0, 0), expected));
  EXPECT_TRUE(close(canvas.at(kSize - 1, kSize - 1), expected)) << "the whole of a larger fill is its colour";
}

// A see-through fill taller than a strip is copied strip by strip: every row of
// it blended, none past it, and only a strip of the colour kept, however tall the fill.
TEST(SolidFills, ATallFillIsBlendedToItsLastRowFromOneStripOfItsColour) {
  Canvas canvas;
  desktop::SolidFills fills(canvas.renderer.get());
  const SDL_Color shade{20, 40, 60, 100};
  const int rows = std::min(kSize - 1, desktop::SolidFills::kStripRows * 2 + 5);
  fills.fill({0, 0, kSize, static_cast<float>(rows)}, shade);
  SDL_RenderFlush(canvas.renderer.get());
  const Uint32 expected = blended_by_renderer(shade);
  for (int y = 0; y < rows; ++y) ASSERT_TRUE(close(canvas.at(kSize / 2, y), expected)) << "row " << y;
  EXPECT_EQ(canvas.at(kSize / 2, rows), kGround);
  EXPECT_LE(fills.kept_bytes(), static_cast<std::size_t>(kSize) * desktop::SolidFills::kStripRows * 4);
}

}  // namespace
