/*
 * Cuts polygon outlines into convex pieces and checks the result by geometry, not by exact
 * corners, so the way an outline is cut may change. The flat result is first unpacked into rings;
 * each ring must then turn counter-clockwise with positive area, and in the table cases the areas
 * must add up to that of the outline.
 */
#include "platform/physics/convex_pieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Vec2;
using physics::ConvexPieces;

namespace {

// `ends` holds the offset just past each piece in the shared point list, so a piece starts where
// the previous one ended: ends {3, 6} would give points 0 to 2 and 3 to 5.
std::vector<std::vector<Vec2>> split(const ConvexPieces& pieces) {
  std::vector<std::vector<Vec2>> out;
  std::uint32_t begin = 0;
  for (std::uint32_t end : pieces.ends) {
    out.emplace_back(pieces.points.begin() + begin, pieces.points.begin() + end);
    begin = end;
  }
  return out;
}

// Shoelace sum: positive for a counter-clockwise ring, negative for a clockwise one. The modulo
// closes the ring from the last corner to the first.
float signed_area(const std::vector<Vec2>& ring) {
  float sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    sum += a.x * b.y - a.y * b.x;
  }
  return sum / 2;
}

bool convex(const std::vector<Vec2>& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()], c = ring[(i + 2) % ring.size()];
    // The cross product is negative on a right turn. Zero passes, so a corner on a straight edge
    // is allowed.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) return false;
  }
  return true;
}

struct PiecesCase {
  const char* name;
  std::vector<Vec2> outline;
  std::size_t pieces;  // 0 when any count above one will do
  float area;
};

class ConvexPiecesTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ConvexPiecesTest, PiecesAreConvexAndCoverTheOutline) {
  const PiecesCase& c = GetParam();
  const auto pieces = split(physics::convex_pieces(c.outline));
  if (c.pieces > 0)
    EXPECT_EQ(pieces.size(), c.pieces);
  else
    EXPECT_GT(pieces.size(), 1u);
  float total = 0;
  for (const auto& piece : pieces) {
    EXPECT_TRUE(convex(piece)) << "each piece winds counter-clockwise without a reflex corner";
    EXPECT_GT(signed_area(piece), 0);
    total += signed_area(piece);
  }
  // A gap between pieces would lower the sum and an overlap would raise it.
  EXPECT_NEAR(total, c.area, 1e-4);
}

// Clockwise rows expect the same positive area, so pieces come out counter-clockwise whatever the
// input. The L is 4 - 1 = 3, and the comb a 3 x 1 bar with two unit teeth, 5.
const PiecesCase kOutlines[] = {
    {"SquareStaysWhole", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
    {"ClockwiseSquareStaysWhole", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
    {"ClosingCornerRepeated", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1, 4},
    {"RepeatedCornersDropped", {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}}, 1, 4},
    {"CornerOnAStraightEdge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 4},
    {"LIsCut", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 3},
    {"ClockwiseLIsCut", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 0, 3},
    {"ArrowIsCut", {{0, 0}, {4, 2}, {0, 4}, {1, 2}}, 0, 6},
    {"CombWithAStraightRun", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 5},
};

INSTANTIATE_TEST_SUITE_P(Outlines, ConvexPiecesTest, ::testing::ValuesIn(kOutlines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvexPiecesEdgeTest, FewerThanThreeCornersGiveNoPiece) {
  EXPECT_TRUE(physics::convex_pieces(std::vector<Vec2>{}).ends.empty());
  EXPECT_TRUE(physics::convex_pieces(std::vector<Vec2>{{0, 0}, {1, 1}}).ends.empty());
  // Four points, but two remain once the repeated and the closing corner are dropped.
  EXPECT_TRUE(physics::convex_pieces(std::vector<Vec2>{{0, 0}, {1, 1}, {1, 1}, {0, 0}}).ends.empty());
}

TEST(ConvexPiecesEdgeTest, StarThatWindsTwiceIsNotTakenForConvex) {
  // A five-pointed star drawn in one stroke turns the same way at every corner.
  std::vector<Vec2> star;
  for (int k = 0; k < 5; ++k) {
    // Steps of 144 degrees add up to 720 over five corners, two full turns, so a test of turning
    // direction alone would accept the star as one convex piece.
    const float angle = static_cast<float>(k) * 4 * 3.14159265f / 5;
    star.push_back({std::cos(angle), std::sin(angle)});
  }
  const auto pieces = split(physics::convex_pieces(star));
  // No piece at all is accepted too; a single one is not.
  EXPECT_NE(pieces.size(), 1u);
  for (const auto& piece : pieces) {
    EXPECT_TRUE(convex(piece));
    EXPECT_GT(signed_area(piece), 0);
  }
}

}  // namespace
