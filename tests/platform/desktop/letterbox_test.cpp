/*
 * Checks the fitting of a 16:9 area into a window of any shape, then the mapping of window pixels
 * into that area. The table fixes size and centring, including how odd sizes round, and the last
 * test reuses one fitted area to convert points.
 */
#include "platform/frame/letterbox.h"

#include <gtest/gtest.h>

namespace {

struct LetterboxCase {
  const char* name;
  int window_w, window_h;
  frame::Viewport expected;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, LargestCentredSixteenByNine) {
  const LetterboxCase& c = GetParam();
  EXPECT_EQ(frame::letterbox(c.window_w, c.window_h), c.expected);
}

// A 900 px square gives 900 * 9 / 16 = 506.25, cut to 506, and (900 - 506) / 2 = 197 above it. An
// empty window still yields a 1 x 1 area, never a zero size.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(LetterboxCase{"Exact", 1280, 720, {0, 0, 1280, 720}},
                                           LetterboxCase{"Wider", 1600, 720, {160, 0, 1280, 720}},
                                           LetterboxCase{"Taller", 1280, 1024, {0, 152, 1280, 720}},
                                           LetterboxCase{"Square", 900, 900, {0, 197, 900, 506}},
                                           LetterboxCase{"Zero", 0, 0, {0, 0, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxTest, WindowPixelsBecomeAreaPixels) {
  const frame::Viewport v = frame::letterbox(1600, 720);
  EXPECT_EQ(frame::window_to_screen(v, {160, 10}), (engine::Vec2{0, 10}));
  EXPECT_EQ(frame::window_to_screen(v, {1440, 720}), (engine::Vec2{1280, 720}));
  EXPECT_EQ(frame::window_to_screen(v, {100, 0}), (engine::Vec2{-60, 0})) << "in the bars: outside the area";
}

}  // namespace
