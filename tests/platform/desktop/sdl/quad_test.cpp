/*
 * Checks the geometry behind drawn images: a quad given by four corners, its cutting into parts
 * and triangles, fills by amount, and colour conversion. Corners run bottom left, top left, top
 * right, bottom right with y growing downwards, while at(u, v) counts from the top left corner.
 * That frame belongs to the quad and turns with it. The fill tests read vertex counts, positions
 * and texture coordinates, so nothing needs a renderer.
 */
#include "platform/desktop/sdl/quad.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using desktop::Quad;

// An upright 100 x 50 rectangle with its top left corner at (10, 20).
const Quad kUpright{{{10, 70}, {10, 20}, {110, 20}, {110, 70}}};

float max_u(const std::vector<SDL_Vertex>& v) {
  float m = 0;
  for (const SDL_Vertex& x : v) m = std::max(m, x.tex_coord.x);
  return m;
}

TEST(QuadTest, PointsFollowTheCorners) {
  EXPECT_EQ(kUpright.at(0, 0), (engine::Vec2{10, 20}));
  EXPECT_EQ(kUpright.at(1, 1), (engine::Vec2{110, 70}));
  EXPECT_EQ(kUpright.at(0.5f, 0.5f), (engine::Vec2{60, 45}));
  EXPECT_FLOAT_EQ(kUpright.width(), 100);
  EXPECT_FLOAT_EQ(kUpright.height(), 50);
}

TEST(QuadTest, TurnedQuadKeepsItsFrame) {
  // The same rectangle turned a quarter: the top edge runs downwards.
  const Quad turned{{{0, 0}, {50, 0}, {50, 100}, {0, 100}}};
  // The top right corner is the third one listed, wherever turning has put it.
  EXPECT_EQ(turned.at(1, 0), (engine::Vec2{50, 100}));
  EXPECT_FLOAT_EQ(turned.width(), 100);
}

TEST(QuadTest, PartIsTheSubRectangle) {
  const Quad right_half = kUpright.part(0.5f, 0, 1, 1);
  EXPECT_EQ(right_half.at(0, 0), (engine::Vec2{60, 20}));
  EXPECT_EQ(right_half.at(1, 1), (engine::Vec2{110, 70}));
}

TEST(QuadTest, WholeQuadIsTwoTriangles) {
  const auto v = desktop::quad_triangles(kUpright, {255, 255, 255, 255});
  EXPECT_EQ(v.size(), 6u);
  EXPECT_FLOAT_EQ(max_u(v), 1);
}

struct FillCase {
  const char* name;
  ui::FillMethod method;
  float amount;
  std::size_t vertices;
};

class FillGeometryTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometryTest, TriangleCountFollowsTheAmount) {
  const FillCase& c = GetParam();
  EXPECT_EQ(desktop::fill_triangles(kUpright, {255, 255, 255, 255}, c.method, c.amount).size(), c.vertices);
}

// A radial fill is a fan that gains a triangle for each corner its sweep passes. At 0.1 it has one
// triangle, at 0.2 two, and a full turn passes four corners for 5 * 3 = 15 vertices. An amount of
// 3 is treated as 1.
INSTANTIATE_TEST_SUITE_P(Amounts, FillGeometryTest,
                         ::testing::Values(FillCase{"HorizontalEmpty", ui::FillMethod::horizontal, 0, 0},
                                           FillCase{"HorizontalSome", ui::FillMethod::horizontal, 0.3f, 6},
                                           FillCase{"VerticalFull", ui::FillMethod::vertical, 1, 6},
                                           FillCase{"RadialBeforeFirstCorner", ui::FillMethod::radial, 0.1f, 3},
                                           FillCase{"RadialPastOneCorner", ui::FillMethod::radial, 0.2f, 6},
                                           FillCase{"RadialFull", ui::FillMethod::radial, 1, 15},
                                           FillCase{"RadialClampedAboveOne", ui::FillMethod::radial, 3, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuadTest, HorizontalFillUsesTheLeftPartOfTheTexture) {
  const auto v = desktop::fill_triangles(kUpright, {255, 255, 255, 255}, ui::FillMethod::horizontal, 0.25f);
  EXPECT_FLOAT_EQ(max_u(v), 0.25f);
  // The cut lies at 10 + 0.25 * 100 = 35, with a little slack for float rounding.
  for (const SDL_Vertex& x : v) EXPECT_LE(x.position.x, 35.0f + 1e-3f);
}

TEST(QuadTest, ColourClampsAndTakesTheAlphaFactor) {
  // Red is clamped to 1 before scaling. Green becomes 0.5 * 255 = 127.5, rounded up to 128, and
  // the factor halves the alpha but not the colours.
  const SDL_Color c = desktop::to_sdl({255, 0.5f, -1, 1}, 0.5f);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 128);
  EXPECT_EQ(c.b, 0);
  EXPECT_EQ(c.a, 128);
}

}  // namespace
