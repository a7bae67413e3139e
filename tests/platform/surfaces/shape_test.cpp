// Shapes: which grid pixels belong to a surface.
#include "platform/surfaces/shape.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using surfaces::Shape;

// Draws the mask as text with one line per row, top row first, so a failed comparison shows both
// shapes. The width must not be zero, as it is used as a divisor.
std::string picture_of(const std::vector<std::uint8_t>& inside, int width) {
  std::string out;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    out += inside[i] ? '#' : '.';
    if ((i + 1) % static_cast<std::size_t>(width) == 0) out += '\n';
  }
  return out;
}

TEST(Shape, TheWholeRectangleByDefault) {
  const auto inside = Shape().rasterize(5, 3);
  EXPECT_EQ(picture_of(inside, 5), "#####\n#####\n#####\n");
}

struct PolygonCase {
  std::string name;
  // Fractions of the rectangle with y upwards, so {0, 0} is the bottom left corner, while the
  // expected picture starts with the top row.
  std::vector<Vec2> points;
  std::string expected;  // 8 x 4 grid, row 0 at the top
};

class PolygonShape : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonShape, FillsThePixelsWhoseCentresAreInside) {
  const PolygonCase& c = GetParam();
  EXPECT_EQ(picture_of(Shape::from_polygon(c.points).rasterize(8, 4), 8), c.expected) << c.name;
}

// In the triangle the top row has its centres at y = 0.875, which leaves x below 0.125 inside:
// only column 0, centred at 0.0625. The next row, at 0.625, takes three columns. The ring is one
// outline that walks to the inner square and back along the same line, so that link cancels out
// and the square, being enclosed twice, counts as outside.
INSTANTIATE_TEST_SUITE_P(
    Polygons, PolygonShape,
    ::testing::Values(
        PolygonCase{"lower left quarter", {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}}, "........\n........\n####....\n####....\n"},
        PolygonCase{"upper right quarter, clockwise", {{0.5f, 1}, {1, 1}, {1, 0.5f}, {0.5f, 0.5f}},
                    "....####\n....####\n........\n........\n"},
        PolygonCase{"triangle", {{0, 0}, {1, 0}, {0, 1}}, "#.......\n###.....\n#####...\n#######.\n"},
        PolygonCase{"bigger than the rectangle", {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}},
                    "########\n########\n########\n########\n"},
        PolygonCase{"a ring by the even-odd rule",
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f},
                     {0.25f, 0.25f}},
                    "########\n##....##\n##....##\n########\n"},
        PolygonCase{"two points enclose nothing", {{0, 0}, {1, 1}}, "........\n........\n........\n........\n"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Comparisons with NaN are false, so such a point would quietly distort the fill. It is refused
// when the shape is made, before any rasterizing.
TEST(Shape, APolygonPointThatIsNotANumberIsRefused) {
  EXPECT_THROW(Shape::from_polygon({{0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {0, 1}}), std::invalid_argument);
}

// Sets only the fourth byte of each pixel, the alpha; the list runs row by row from the top and
// must not be longer than the picture has pixels.
ui::PixelBuffer alpha_picture(int width, int height, const std::vector<std::uint8_t>& alphas) {
  ui::PixelBuffer p(width, height);
  for (std::size_t i = 0; i < alphas.size(); ++i) p.rgba[i * 4 + 3] = alphas[i];
  return p;
}

// Each picture pixel fills a 2 x 2 block of the grid. No threshold is given, and the default must
// let 200 in.
TEST(Shape, AnAlphaPictureIsStretchedOverTheGrid) {
  const ui::PixelBuffer picture = alpha_picture(2, 2, {255, 0, 0, 200});
  EXPECT_EQ(picture_of(Shape::from_alpha(picture).rasterize(4, 4), 4), "##..\n##..\n..##\n..##\n");
}

// The centre of the first grid cell is at 0.25 of the width, which is picture pixel 1 with alpha
// 255; the second is at 0.75, pixel 3 with alpha 0. A cell takes the one pixel under its centre.
TEST(Shape, AnAlphaPictureIsSampledDownToACoarserGrid) {
  const ui::PixelBuffer picture = alpha_picture(4, 1, {0, 255, 0, 0});
  EXPECT_EQ(picture_of(Shape::from_alpha(picture).rasterize(2, 1), 2), "#.\n");
}

struct ThresholdCase {
  std::uint8_t alpha;
  std::uint8_t threshold;
  bool inside;
};

class AlphaThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(AlphaThreshold, PixelsAtOrAboveTheThresholdAreInside) {
  const ThresholdCase& c = GetParam();
  const auto inside = Shape::from_alpha(alpha_picture(1, 1, {c.alpha}), c.threshold).rasterize(1, 1);
  EXPECT_EQ(inside[0] != 0, c.inside) << int(c.alpha) << " vs " << int(c.threshold);
}

// Pairs one step below and exactly at the threshold, in the middle and at both ends of the range,
// pin the comparison down as inclusive.
INSTANTIATE_TEST_SUITE_P(Thresholds, AlphaThreshold,
                         ::testing::Values(ThresholdCase{127, 128, false}, ThresholdCase{128, 128, true},
                                           ThresholdCase{0, 1, false}, ThresholdCase{1, 1, true},
                                           ThresholdCase{254, 255, false}, ThresholdCase{255, 255, true}));

struct BadPicture {
  std::string name;
  ui::PixelBuffer picture;
};

class BadAlphaPicture : public ::testing::TestWithParam<BadPicture> {};

TEST_P(BadAlphaPicture, IsRefused) { EXPECT_THROW(Shape::from_alpha(GetParam().picture), std::invalid_argument); }

// A 4 x 4 picture needs 64 bytes. Cutting the data to 10 leaves the stated size as it was, so a
// reader that relied on the size alone would run past the end.
ui::PixelBuffer short_picture() {
  ui::PixelBuffer p(4, 4);
  p.rgba.resize(10);
  return p;
}

INSTANTIATE_TEST_SUITE_P(Pictures, BadAlphaPicture,
                         ::testing::Values(BadPicture{"empty", ui::PixelBuffer{}}, BadPicture{"short", short_picture()}));

}  // namespace
