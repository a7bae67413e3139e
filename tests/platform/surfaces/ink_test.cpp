// Ink: colour and tiled texture laid over a pixel, source over destination.
#include "platform/surfaces/ink.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <string>

namespace {

using Pixel = std::array<std::uint8_t, 4>;
using surfaces::Ink;

// The ink colour is in floats with 1 as full, the pixels in bytes. Colour is not multiplied by
// alpha: half blue on a bare pixel keeps blue at 255 and puts the half into alpha, 0.5 * 255 =
// 127.5, rounded to 128.
struct LayCase {
  std::string name;
  engine::Color color;
  Pixel before;
  Pixel after;
};

class PlainInk : public ::testing::TestWithParam<LayCase> {};

TEST_P(PlainInk, LaysItsColourOverThePixel) {
  const LayCase& c = GetParam();
  Pixel px = c.before;
  // A plain ink gives the same result at any position, so 3, 7 is arbitrary.
  Ink(c.color).lay(px.data(), 3, 7);
  EXPECT_EQ(px, c.after) << c.name;
}

// Faint on faint: 0.4 + 0.4 * (1 - 0.4) = 0.64, and 0.64 * 255 = 163.2 gives 163. Components above
// 1 count as full and a negative alpha as 0.
INSTANTIATE_TEST_SUITE_P(
    Colours, PlainInk,
    ::testing::Values(LayCase{"opaque red on bare", {1, 0, 0, 1}, {0, 0, 0, 0}, {255, 0, 0, 255}},
                      LayCase{"full written as 255", {255, 255, 0, 1}, {0, 0, 0, 0}, {255, 255, 0, 255}},
                      LayCase{"half blue on bare", {0, 0, 1, 0.5f}, {0, 0, 0, 0}, {0, 0, 255, 128}},
                      LayCase{"faint blue on faint blue", {0, 0, 1, 0.4f}, {0, 0, 255, 102}, {0, 0, 255, 163}},
                      LayCase{"half blue on red", {0, 0, 1, 0.5f}, {255, 0, 0, 255}, {128, 0, 128, 255}},
                      LayCase{"opaque green hides red", {0, 1, 0, 1}, {255, 0, 0, 255}, {0, 255, 0, 255}},
                      LayCase{"clear ink leaves the pixel", {1, 1, 1, 0}, {10, 20, 30, 40}, {10, 20, 30, 40}},
                      LayCase{"negative alpha counts as none", {1, 1, 1, -2}, {10, 20, 30, 40}, {10, 20, 30, 40}}),
    [](const auto& info) {
      // GoogleTest takes letters, digits and underscores in parameter names, so "half blue on red"
      // becomes half_blue_on_red. The cast matters because isalnum is undefined for negative
      // values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// A 2 x 2 texture: white, clear / clear, yellow at half alpha.
std::shared_ptr<ui::PixelBuffer> checker() {
  auto t = std::make_shared<ui::PixelBuffer>(2, 2);
  t->rgba = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 128};
  return t;
}

struct TexelCase {
  int x;
  int y;
  Pixel after;
};

class TexturedInk : public ::testing::TestWithParam<TexelCase> {};

TEST_P(TexturedInk, TilesItsTextureOverTheLayer) {
  const TexelCase& c = GetParam();
  // The colour tints the texture: half green turns 255 into 127.5, written as 128.
  const Ink ink({1, 0.5f, 1, 1}, checker());
  EXPECT_TRUE(ink.textured());
  Pixel px{0, 0, 0, 0};
  ink.lay(px.data(), c.x, c.y);
  EXPECT_EQ(px, c.after) << c.x << "," << c.y;
}

// Positions wrap by the texture size: 6, 4 falls on texel 0, 0, then 7, 9 on 1, 1 and 9, 2 on the
// clear 1, 0.
INSTANTIATE_TEST_SUITE_P(Texels, TexturedInk,
                         ::testing::Values(TexelCase{0, 0, {255, 128, 255, 255}}, TexelCase{1, 0, {0, 0, 0, 0}},
                                           TexelCase{0, 1, {0, 0, 0, 0}}, TexelCase{1, 1, {255, 128, 0, 128}},
                                           TexelCase{6, 4, {255, 128, 255, 255}}, TexelCase{7, 9, {255, 128, 0, 128}},
                                           TexelCase{9, 2, {0, 0, 0, 0}}));

TEST(Ink, ATextureWithoutPixelsPaintsPlainColour) {
  auto broken = std::make_shared<ui::PixelBuffer>(4, 4);
  // The size still says 4 x 4, so the ink has to look at the bytes, not the dimensions, before it
  // reads a texel.
  broken->rgba.clear();
  const Ink ink({0, 1, 0, 1}, broken);
  EXPECT_FALSE(ink.textured());
  Pixel px{0, 0, 0, 0};
  ink.lay(px.data(), 1, 1);
  EXPECT_EQ(px, (Pixel{0, 255, 0, 255}));
}

}  // namespace
