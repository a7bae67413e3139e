/*
 * Hands encoded PNG and JPEG bytes, whole, cut short or not a picture at all, to
 * net::decode_picture and checks that it gives either RGBA pixels or a reason. The table covers
 * sizes and refusals, and a separate test covers the order of the colour bytes. The pictures are
 * made by test helpers, so no image files are needed.
 */
#include "platform/net/picture.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/test_pictures.h"

namespace {

using testing_support::jpeg_bytes;
using testing_support::png_bytes;

struct DecodeCase {
  const char* name;
  std::string bytes;
  // The limit itself is still allowed: with 100, a picture of 10 x 10 passes and one of 10 x 11,
  // with 110 pixels, is refused.
  std::size_t max_pixels;
  int width;  // 0: the picture is refused
  int height;
};

class DecodePicture : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePicture, GivesRgbaPixelsOrSaysWhyNot) {
  const DecodeCase& c = GetParam();
  const net::DecodedPicture decoded = net::decode_picture(c.bytes, c.max_pixels);
  // A refusal must give both a reason and an empty picture, so no half-decoded pixels get out of a
  // truncated file.
  if (c.width == 0) {
    EXPECT_FALSE(decoded.error.empty());
    EXPECT_TRUE(decoded.picture.empty());
    return;
  }
  EXPECT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.picture.width, c.width);
  EXPECT_EQ(decoded.picture.height, c.height);
  // Four bytes a pixel for either format: 12 x 7 gives 336.
  EXPECT_EQ(decoded.picture.rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodePicture,
    ::testing::Values(DecodeCase{"Png", png_bytes(12, 7), 1000, 12, 7},
                      DecodeCase{"Jpeg", jpeg_bytes(16, 9), 1000, 16, 9},
                      DecodeCase{"PngAtThePixelLimit", png_bytes(10, 10), 100, 10, 10},
                      DecodeCase{"PngOverThePixelLimit", png_bytes(10, 11), 100, 0, 0},
                      DecodeCase{"JpegOverThePixelLimit", jpeg_bytes(20, 20), 100, 0, 0},
                      DecodeCase{"TruncatedPng", png_bytes(30, 30).substr(0, 60), 10000, 0, 0},
                      DecodeCase{"TruncatedJpeg", jpeg_bytes(30, 30).substr(0, 40), 10000, 0, 0},
                      DecodeCase{"Text", "<html>Not Found</html>", 10000, 0, 0},
                      DecodeCase{"Nothing", "", 10000, 0, 0}),
    testing_support::CaseName());

TEST(DecodePictureColours, PngPixelsKeepTheirColourInRgbaOrder) {
  const net::DecodedPicture decoded = net::decode_picture(png_bytes(2, 2, 10, 20, 30), 100);
  // Stops the test if the 2 x 2 picture did not give 16 bytes, since the lines below index into
  // them.
  ASSERT_EQ(decoded.picture.rgba.size(), 16u);
  EXPECT_EQ(decoded.picture.rgba[0], 10);
  EXPECT_EQ(decoded.picture.rgba[1], 20);
  EXPECT_EQ(decoded.picture.rgba[2], 30);
  // The colour was given without an alpha, so the pixel must come out fully opaque.
  EXPECT_EQ(decoded.picture.rgba[3], 255);
}

}  // namespace
