/*
 * Checks how a mask's alpha is applied to an RGBA picture whose rows may be padded. The inputs are
 * a few pixels big, so single output bytes can be checked; byte 3 of each four is alpha.
 */
#include "platform/desktop/masked_picture.h"

#include <gtest/gtest.h>

namespace {

// A 4 x 1 opaque red picture.
std::vector<std::uint8_t> red_row() {
  return {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
}

ui::PixelBuffer mask_of(std::vector<std::uint8_t> alphas) {
  ui::PixelBuffer m(static_cast<int>(alphas.size()), 1);
  for (std::size_t i = 0; i < alphas.size(); ++i) {
    m.rgba[i * 4 + 0] = m.rgba[i * 4 + 1] = m.rgba[i * 4 + 2] = 255;
    m.rgba[i * 4 + 3] = alphas[i];
  }
  return m;
}

TEST(MaskedPictureTest, SameSizeMaskMultipliesAlphaAndKeepsColour) {
  const auto picture = red_row();
  // The last number is the bytes in a row: 4 pixels of 4 bytes make 16.
  const auto out = desktop::masked_pixels({picture.data(), 4, 1, 16}, mask_of({255, 0, 128, 255}));
  ASSERT_EQ(out.size(), 16u);
  EXPECT_EQ(out[3], 255);
  EXPECT_EQ(out[7], 0);
  EXPECT_EQ(out[11], 128);
  EXPECT_EQ(out[4], 255) << "an erased pixel keeps its colour, only its alpha goes";
}

TEST(MaskedPictureTest, SmallerMaskIsStretchedSmoothly) {
  const auto picture = red_row();
  // Left half covered, right half erased: the middle blends.
  const auto out = desktop::masked_pixels({picture.data(), 4, 1, 16}, mask_of({255, 0}));
  EXPECT_EQ(out[3], 255);
  EXPECT_EQ(out[15], 0);
  // Bytes 7 and 11 are the alphas of the two middle pixels, which must fall from left to right.
  EXPECT_GT(out[7], out[11]);
  EXPECT_GT(out[7], 0);
  EXPECT_LT(out[7], 255);
}

TEST(MaskedPictureTest, PitchSkipsRowPadding) {
  // 1 x 2 picture with 8 bytes a row: the padding must not be read as the second row.
  const std::vector<std::uint8_t> picture{1, 2, 3, 200, 9, 9, 9, 9, 4, 5, 6, 100, 9, 9, 9, 9};
  ui::PixelBuffer covered(1, 1);
  covered.rgba = {255, 255, 255, 255};
  // The result is packed without padding: two rows of 4 bytes, 8 in all.
  const auto out = desktop::masked_pixels({picture.data(), 1, 2, 8}, covered);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3, 200, 4, 5, 6, 100}));
}

TEST(MaskedPictureTest, MaskWithoutPixelsCoversEverything) {
  const auto picture = red_row();
  ui::PixelBuffer bad(4, 1);
  // The mask still claims to be 4 x 1 but holds no bytes, so its size alone cannot be relied on.
  bad.rgba.clear();
  const auto out = desktop::masked_pixels({picture.data(), 4, 1, 16}, bad);
  EXPECT_EQ(out, picture);
}

}  // namespace
