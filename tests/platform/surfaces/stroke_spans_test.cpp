// The swept brush: exactly the pixels whose centres lie within the radius of the
// segment, each once, clipped to the grid.
#include "platform/surfaces/stroke_spans.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;
using surfaces::GridStroke;

// Distance from pixel centre to the segment, measured in brush radii.
double brush_distance(const GridStroke& s, int x, int y) {
  // Dividing each axis by its own radius turns the oval brush into a circle of radius 1, so one
  // plain distance serves all brush shapes. Both radii must be non-zero. Doubles keep the
  // reference more exact than the float input.
  const double px = (x + 0.5) / s.radius.x, py = (y + 0.5) / s.radius.y;
  const double ax = s.from.x / s.radius.x, ay = s.from.y / s.radius.y;
  const double bx = s.to.x / s.radius.x, by = s.to.y / s.radius.y;
  const double dx = bx - ax, dy = by - ay;
  const double len_sq = dx * dx + dy * dy;
  // A dot has no length to divide by, so its distance is taken from the start point.
  double t = len_sq > 0 ? ((px - ax) * dx + (py - ay) * dy) / len_sq : 0;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

struct Visit {
  // A multiset, because a plain set would hide a pixel that was visited twice.
  std::multiset<std::pair<int, int>> pixels;
  std::vector<int> rows;
};

Visit collect(const GridStroke& stroke, int width, int height) {
  Visit v;
  surfaces::for_each_stroke_span(stroke, width, height, [&](int row, int first, int last) {
    v.rows.push_back(row);
    // The last column belongs to the run, hence the <=.
    for (int x = first; x <= last; ++x) v.pixels.insert({x, row});
  });
  return v;
}

struct StrokeCase {
  std::string name;
  GridStroke stroke;
  int width;
  int height;
};

class StrokeShape : public ::testing::TestWithParam<StrokeCase> {};

// Compares the visited pixels with a brute-force distance check of the whole grid. A pixel inside
// must appear exactly once, so both gaps and repeats fail.
TEST_P(StrokeShape, CoversExactlyThePixelsWithinTheRadiusOnce) {
  const StrokeCase& c = GetParam();
  const Visit v = collect(c.stroke, c.width, c.height);
  std::size_t expected = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const double d = brush_distance(c.stroke, x, y);
      const bool inside = d <= 1.0;
      if (inside) ++expected;
      // Pixels a hair from the rim may fall either way in floating point.
      if (std::fabs(d - 1.0) < 1e-5) continue;
      EXPECT_EQ(v.pixels.count({x, y}), inside ? 1u : 0u) << c.name << " pixel " << x << "," << y;
    }
  // The loop above skips pixels on the rim; the total keeps them from going wrong in numbers, with
  // room for two that rounding may tip either way.
  EXPECT_NEAR(static_cast<double>(v.pixels.size()), static_cast<double>(expected), 2.0) << c.name;
  // Needed because the loop above looks only at grid positions and would not notice a visit
  // outside them.
  for (const auto& [x, y] : v.pixels) {
    EXPECT_GE(x, 0);
    EXPECT_LT(x, c.width);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, c.height);
  }
  // A row reported twice would shrink the set but not the list.
  EXPECT_EQ(std::set<int>(v.rows.begin(), v.rows.end()).size(), v.rows.size()) << c.name << ": one run per row";
}

// The brush of radius 90.1 reaches past all sides of its 24 x 24 grid, so each run has to be
// clipped to columns 0 to 23. The brush of radius 0.45 is only 0.9 wide and can pass between pixel
// centres, so rows may have no run at all.
INSTANTIATE_TEST_SUITE_P(
    Strokes, StrokeShape,
    ::testing::Values(StrokeCase{"dot", {{20.3f, 17.6f}, {20.3f, 17.6f}, {6.2f, 6.2f}}, 40, 40},
                      StrokeCase{"horizontal", {{3.1f, 20.4f}, {35.7f, 20.4f}, {4.3f, 4.3f}}, 40, 40},
                      StrokeCase{"vertical", {{12.6f, 2.2f}, {12.6f, 37.9f}, {3.7f, 3.7f}}, 40, 40},
                      StrokeCase{"diagonal", {{2.2f, 3.3f}, {37.1f, 35.8f}, {2.6f, 2.6f}}, 40, 40},
                      StrokeCase{"steep", {{18.2f, 1.3f}, {21.9f, 38.4f}, {1.4f, 1.4f}}, 40, 40},
                      StrokeCase{"thin oval on a wide grid", {{5.3f, 9.1f}, {70.2f, 3.4f}, {8.3f, 2.1f}}, 80, 20},
                      StrokeCase{"tall oval", {{10.4f, 4.2f}, {2.3f, 50.6f}, {1.7f, 6.9f}}, 20, 60},
                      StrokeCase{"sticks out of the grid", {{-15.2f, 10.3f}, {55.4f, 30.1f}, {7.1f, 7.1f}}, 40, 40},
                      StrokeCase{"brush wider than the grid", {{10.2f, 10.7f}, {11.3f, 9.8f}, {90.1f, 90.1f}}, 24, 24},
                      StrokeCase{"thinner than a pixel", {{0.7f, 0.2f}, {30.1f, 29.3f}, {0.45f, 0.45f}}, 32, 32}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(StrokeSpans, AFastLongStrokeLeavesNoGapAlongItsPath) {
  // One frame's jump across the whole grid with a small brush: every pixel on the
  // line between the two points is covered.
  const GridStroke stroke{{0.5f, 100.5f}, {399.5f, 100.5f}, {1.5f, 1.5f}};
  const Visit v = collect(stroke, 400, 200);
  for (int x = 0; x < 400; ++x) EXPECT_EQ(v.pixels.count({x, 100}), 1u) << x;
}

struct NothingCase {
  std::string name;
  GridStroke stroke;
  int width;
  int height;
};

class StrokeCoversNothing : public ::testing::TestWithParam<NothingCase> {};

// Bad input is not an error here: the stroke simply visits nothing and does not throw.
TEST_P(StrokeCoversNothing, VisitsNoPixel) {
  const NothingCase& c = GetParam();
  EXPECT_TRUE(collect(c.stroke, c.width, c.height).pixels.empty()) << c.name;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A radius of 0 on either axis cannot be used as a divisor, and NaN or infinite values give no
// usable column range, so these must be turned away before any run is worked out. The two strokes
// outside are finite but out of reach: one gets no nearer than x = -16, the other no higher than y
// = 26 when the last row is 15.
INSTANTIATE_TEST_SUITE_P(Strokes, StrokeCoversNothing,
                         ::testing::Values(NothingCase{"zero radius", {{5, 5}, {9, 9}, {0, 0}}, 16, 16},
                                           NothingCase{"negative radius", {{5, 5}, {9, 9}, {-3, -3}}, 16, 16},
                                           NothingCase{"flat radius", {{5, 5}, {9, 9}, {3, 0}}, 16, 16},
                                           NothingCase{"not a number", {{kNaN, 5}, {9, 9}, {3, 3}}, 16, 16},
                                           NothingCase{"infinite", {{5, 5}, {kInf, 9}, {3, 3}}, 16, 16},
                                           NothingCase{"infinite radius", {{5, 5}, {9, 9}, {kInf, 3}}, 16, 16},
                                           NothingCase{"beside the grid", {{-20, 5}, {-30, 9}, {4, 4}}, 16, 16},
                                           NothingCase{"below the grid", {{5, 40}, {9, 30}, {4, 4}}, 16, 16},
                                           NothingCase{"no grid", {{5, 5}, {9, 9}, {3, 3}}, 0, 16}));

}  // namespace
