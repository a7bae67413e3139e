// The pouch outlines Level 1 lays itself out from: spots on rays from the middle,
// the cutting line inside the edge, and the outline as a surface shape.
#include "content/pouch_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/checked.h"

namespace {

namespace outline = content::pouch_outline;
using engine::Vec2;

// Even-odd point-in-polygon.
bool inside(const std::vector<Vec2>& polygon, Vec2 p) {
  // Counts the edges crossed by a ray from p towards greater x; an odd count means inside. In the
  // square (0,0), (2,0), (2,2), (0,2), the point (1,1) meets only the edge at x = 2, so the flag
  // flips once.
  bool in = false;
  // j trails i by one and starts at the last corner, so the closing edge is tested too.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    // The first half must stay first: it lets through only edges whose ends lie on different sides
    // of p.y, so b.y - a.y is never zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float distance_to_edge(const std::vector<Vec2>& polygon, Vec2 p) {
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const Vec2 ab = b - a;
    // t is where p projects onto the edge, clamped so that the nearest point stays on it. For an
    // edge from (0,0) to (4,0) and p = (6,3), t is 24/16 = 1.5, cut to 1, and the distance is
    // taken from (4,0).
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    best = std::min(best, (a + ab * t - p).length());
  }
  return best;
}

struct PouchCase {
  int pouch;
  std::size_t corners;  // as its shape picture draws it
};

class EveryPouch : public ::testing::TestWithParam<PouchCase> {};

TEST_P(EveryPouch, HasTheCornersOfItsShapePictureInsideThePouchsBox) {
  const std::vector<Vec2>& points = outline::outline(GetParam().pouch);
  EXPECT_EQ(points.size(), GetParam().corners);
  for (const Vec2& p : points) {
    // Comparing with half the size on both axes takes the box as centred on the origin.
    EXPECT_LE(std::fabs(p.x), outline::kPouchSize.x / 2);
    EXPECT_LE(std::fabs(p.y), outline::kPouchSize.y / 2);
  }
  EXPECT_TRUE(inside(points, outline::middle(GetParam().pouch)));
}

TEST_P(EveryPouch, ReachesTheEdgeAtAFullShareAndStaysInsideBelowIt) {
  const int pouch = GetParam().pouch;
  for (float degrees = 0; degrees < 360; degrees += 15) {
    EXPECT_NEAR(distance_to_edge(outline::outline(pouch), outline::toward_edge(pouch, degrees, 1)), 0, 0.05f)
        << degrees;
    EXPECT_TRUE(inside(outline::outline(pouch), outline::toward_edge(pouch, degrees, 0.9f))) << degrees;
  }
}

TEST_P(EveryPouch, LaysTheCuttingLineEvenlyJustInsideTheEdge) {
  const std::vector<Vec2>& points = outline::outline(GetParam().pouch);
  const auto line = outline::cutting_line(GetParam().pouch, 13, 16, 120);
  ASSERT_GE(line.size(), 120u);
  float perimeter = 0;
  for (std::size_t i = 0; i < points.size(); ++i) perimeter += (points[(i + 1) % points.size()] - points[i]).length();
  // The mean gap if the dots lay on the edge itself. The size check above also keeps this from
  // dividing by zero.
  const float even = perimeter / static_cast<float>(line.size());
  for (std::size_t n = 0; n < line.size(); ++n) {
    EXPECT_TRUE(inside(points, line[n].at)) << n;
    // Near a sharp corner the line comes a little closer to the edge, never onto it.
    EXPECT_GT(distance_to_edge(points, line[n].at), 2) << n;
    // A dot set 13 in from one edge may be nearer to another but not farther from the outline than
    // 13; the extra 0.01 absorbs float rounding.
    EXPECT_LE(distance_to_edge(points, line[n].at), 13.01f) << n;
    // The index wraps, so the gap from the last dot back to the first is held to the same limit.
    EXPECT_LT((line[(n + 1) % line.size()].at - line[n].at).length(), even * 1.3f) << n;
  }
}

TEST_P(EveryPouch, MakesAShapeThatHoldsTheMiddleAndNotTheCorners) {
  const auto grid = outline::outline_shape(GetParam().pouch, outline::kPouchSize).rasterize(52, 42);
  // Cells are stored row by row, 52 to a row: 21 * 52 + 26 is column 26 of row 21, the middle. The
  // two checks below take the first and last cells, which are opposite corners.
  EXPECT_EQ(grid[21 * 52 + 26], 1);
  EXPECT_EQ(grid[0], 0);
  EXPECT_EQ(grid[52 * 42 - 1], 0);
}

INSTANTIATE_TEST_SUITE_P(Pouches, EveryPouch,
                         ::testing::Values(PouchCase{0, 60}, PouchCase{1, 260}, PouchCase{2, 160}, PouchCase{3, 60}));

// Pouches run from 0 to 3, so 4 and -1 are the nearest numbers outside on either side.
TEST(PouchOutlines, AskingForAPouchThatIsNotThereIsAContentFault) {
  EXPECT_THROW(outline::outline(4), engine::ContentIndexError);
  EXPECT_THROW(outline::outline(-1), engine::ContentIndexError);
}

TEST(PouchOutlines, CountsAtLeastTheDotsAskedForOnAShortLine) {
  EXPECT_EQ(outline::cutting_line(0, 13, 1000, 110).size(), 110u);
}

}  // namespace
