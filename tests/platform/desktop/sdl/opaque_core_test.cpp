/*
 * Checks the rectangle that opaque_core() finds inside a picture. Test pictures are built from a
 * function giving the alpha at each pixel, and the result must hold nothing but alpha 255 and be
 * at least as large as the case demands. Shapes with a hole in the middle or no opaque pixel must
 * give an empty rectangle, and a format without alpha must give the whole picture.
 */
#include "platform/desktop/sdl/opaque_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/desktop/sdl/sdl_handles.h"

namespace {

constexpr int kW = 40;
constexpr int kH = 30;

// An RGBA picture of kW x kH whose alpha at each pixel is `alpha(x, y)`.
desktop::SurfacePtr picture(const std::function<Uint8(int, int)>& alpha) {
  desktop::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
  // Rows are found by pitch, not width, and byte 3 is alpha in RGBA32 on either byte order.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] = alpha(x, y);
  return s;
}

// An empty rectangle passes too, so the area check in the test is what catches a core that is
// wrongly empty.
bool all_opaque(SDL_Surface* s, const SDL_Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] != 255) return false;
  return true;
}

struct CoreCase {
  const char* name;
  std::function<Uint8(int, int)> alpha;
  int least_area;  // the core covers at least this many pixels (0: it is empty)
};

class OpaqueCoreTest : public ::testing::TestWithParam<CoreCase> {};

TEST_P(OpaqueCoreTest, IsOpaqueThroughoutAndAsLargeAsTheShapeAllows) {
  desktop::SurfacePtr s = picture(GetParam().alpha);
  const SDL_Rect core = desktop::opaque_core(s.get());
  if (GetParam().least_area == 0) {
    EXPECT_EQ(core.w * core.h, 0);
    return;
  }
  EXPECT_TRUE(all_opaque(s.get(), core)) << core.x << "," << core.y << " " << core.w << "x" << core.h;
  EXPECT_GE(core.w * core.h, GetParam().least_area);
}

// A card with corners of radius 6 cut off.
Uint8 card(int x, int y) {
  // Both distances are 0 away from the corners. At (0, 0) they are 6 and 6, and 72 > 36 is
  // transparent; at (0, 6) they are 6 and 0, and 36 still counts as opaque.
  const int dx = std::max({0, 6 - x, x - (kW - 7)});
  const int dy = std::max({0, 6 - y, y - (kH - 7)});
  return dx * dx + dy * dy <= 36 ? 255 : 0;
}
Uint8 solid(int, int) { return 255; }
Uint8 soft_edges(int x, int y) { return x == 0 || y == kH - 1 ? 128 : 255; }
// One pixel short of opaque on the middle row: the core keeps clear of it.
Uint8 almost_opaque_pixel(int x, int y) { return x == 5 && y == kH / 2 ? 254 : 255; }
Uint8 frame_with_a_hole(int x, int y) { return x < 5 || x >= kW - 5 || y < 5 || y >= kH - 5 ? 255 : 0; }
Uint8 see_through(int, int) { return 200; }

// The card's rows 6 to 23 are opaque from edge to edge, 40 * 18 = 720 pixels. For the almost
// opaque pixel in column 5, the columns to its right give 34 * 30 = 1020, more than the rows above
// or below it.
INSTANTIATE_TEST_SUITE_P(Shapes, OpaqueCoreTest,
                         ::testing::Values(CoreCase{"Solid", solid, kW * kH},
                                           CoreCase{"RoundedCard", card, kW * (kH - 12)},
                                           CoreCase{"SoftEdges", soft_edges, (kW - 1) * (kH - 1)},
                                           CoreCase{"AlmostOpaquePixel", almost_opaque_pixel, (kW - 6) * kH},
                                           CoreCase{"FrameWithAHole", frame_with_a_hole, 0},
                                           CoreCase{"SeeThrough", see_through, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpaqueCore, APictureWithoutAlphaIsOpaqueThroughout) {
  desktop::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888));
  const SDL_Rect core = desktop::opaque_core(s.get());
  EXPECT_EQ(core.w, kW);
  EXPECT_EQ(core.h, kH);
}

}  // namespace
