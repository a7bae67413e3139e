/*
 * Runs the picture decoder on bytes made in memory, with no server or thread in between. Small
 * helpers damage a good PNG in one chosen place, and the JPEG helpers do the same for scans. Each
 * case pairs such bytes with limits and either the expected size or a piece of the expected error,
 * and one parameterised test checks them all. A width of 0 chooses the refusal branch. A separate
 * test looks at the colour values, which the size checks cannot see.
 */
#include "platform/net/picture.h"

#include <gtest/gtest.h>

#include "tests/platform/net/jpeg_pictures.h"
#include "tests/support/case_name.h"
#include "tests/support/test_pictures.h"

namespace {

using testing_support::jpeg_bytes;
using testing_support::png_bytes;
using testing_support::progressive_jpeg;

// The PNG with one byte of the named chunk's data changed, its CRC left as it was.
std::string with_damaged_chunk(std::string png, const std::string& type) {
  // The chunk's data begins right after its four-letter type, so this flips the lowest bit of the
  // first data byte. The named chunk must be present and hold data.
  png[png.find(type) + type.size()] ^= 0x01;
  return png;
}

// A PNG ends with an empty IEND chunk of 12 bytes: 4 for the length, 4 for the type and 4 for the
// CRC.
std::string without_its_end(const std::string& png) { return png.substr(0, png.size() - 12); }

// Changes the pixel limit alone; the scan limit keeps its default.
net::PictureLimits pixels_at_most(std::size_t max_pixels) { return {max_pixels, net::PictureLimits{}.max_scans}; }

struct DecodeCase {
  const char* name;
  std::string bytes;
  net::PictureLimits limits;
  int width;  // 0: the picture is refused
  int height;
  const char* error_has = "";  // a piece of the reason for a refusal
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class DecodePicture : public ::testing::TestWithParam<DecodeCase> {};

// The libraries' own words end up in the error, never on standard error.
TEST_P(DecodePicture, GivesRgbaPixelsOrSaysWhyNot) {
  const DecodeCase& c = GetParam();
  // The capture must be ended by GetCapturedStderr before the branch below, so that the early
  // return leaves no capture running.
  testing::internal::CaptureStderr();
  const net::DecodedPicture decoded = net::decode_picture(c.bytes, c.limits);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  if (c.width == 0) {
    EXPECT_FALSE(decoded.error.empty());
    EXPECT_NE(decoded.error.find(c.error_has), std::string::npos) << decoded.error;
    EXPECT_EQ(decoded.error.find('\n'), std::string::npos) << "one line";
    EXPECT_TRUE(decoded.picture.empty());
    return;
  }
  EXPECT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.picture.width, c.width);
  EXPECT_EQ(decoded.picture.height, c.height);
  EXPECT_EQ(decoded.picture.rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
}

const std::string kStriped = testing_support::striped_jpeg(64, 48);
// Holds the full 1 + 3 * 63 = 190 scans, so a cut at scan 150 still lies well behind the limit of
// 100.
const std::string kManyScans = progressive_jpeg(64, 48, testing_support::kMostProgressiveScans);

// The limits themselves are allowed: 10 by 10 passes at 100 pixels and 10 by 11, with 110, does
// not; 100 scans pass and 101 do not. Cases with {} use the default limits.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodePicture,
    ::testing::Values(
        DecodeCase{"Png", png_bytes(12, 7), pixels_at_most(1000), 12, 7},
        DecodeCase{"Jpeg", jpeg_bytes(16, 9), pixels_at_most(1000), 16, 9},
        DecodeCase{"PngAtThePixelLimit", png_bytes(10, 10), pixels_at_most(100), 10, 10},
        DecodeCase{"PngOverThePixelLimit", png_bytes(10, 11), pixels_at_most(100), 0, 0, "pixels"},
        DecodeCase{"JpegOverThePixelLimit", jpeg_bytes(20, 20), pixels_at_most(100), 0, 0, "pixels"},
        DecodeCase{"TruncatedPng", png_bytes(30, 30).substr(0, 60), pixels_at_most(10000), 0, 0},
        DecodeCase{"TruncatedJpeg", jpeg_bytes(30, 30).substr(0, 40), pixels_at_most(10000), 0, 0},
        DecodeCase{"Text", "<html>Not Found</html>", pixels_at_most(10000), 0, 0},
        DecodeCase{"Nothing", "", pixels_at_most(10000), 0, 0},
        DecodeCase{"PngWithoutItsEnd", without_its_end(png_bytes(30, 30)), {}, 0, 0, "cut off"},
        DecodeCase{"PngWithADamagedAncillaryChunk", with_damaged_chunk(png_bytes(30, 30), "sRGB"), {}, 0, 0,
                   "CRC of its sRGB chunk"},
        DecodeCase{"JpegCutOffInItsData", testing_support::jpeg_cut_in_scan(kStriped, 1), {}, 0, 0,
                   "Premature end of JPEG file"},
        DecodeCase{"JpegWithStrayBytes", testing_support::jpeg_with_stray_bytes(kStriped), {}, 0, 0,
                   "extraneous bytes before marker"},
        DecodeCase{"ProgressiveJpegAtTheScanLimit", progressive_jpeg(64, 48, 100), {}, 64, 48},
        DecodeCase{"ProgressiveJpegOneScanOverTheLimit", progressive_jpeg(64, 48, 101), {}, 0, 0,
                   "more than 100 scans"},
        DecodeCase{"ProgressiveJpegOfManyScans", kManyScans, {}, 0, 0, "more than 100 scans"},
        // Refused at scan 101, without reading on to the cut at scan 150.
        DecodeCase{"ProgressiveJpegCutOffAfterTheScanLimit", testing_support::jpeg_cut_in_scan(kManyScans, 150), {},
                   0, 0, "more than 100 scans"},
        DecodeCase{"ProgressiveJpegOverALimitOfItsOwn", progressive_jpeg(64, 48, 10), {10000, 5}, 0, 0,
                   "more than 5 scans"}),
    testing_support::CaseName());

TEST(DecodePictureColours, PngPixelsKeepTheirColourInRgbaOrder) {
  const net::DecodedPicture decoded = net::decode_picture(png_bytes(2, 2, 10, 20, 30), pixels_at_most(100));
  // Two by two pixels of four bytes make 16. This must hold before the first pixel is read below,
  // hence the assertion that stops the test.
  ASSERT_EQ(decoded.picture.rgba.size(), 16u);
  EXPECT_EQ(decoded.picture.rgba[0], 10);
  EXPECT_EQ(decoded.picture.rgba[1], 20);
  EXPECT_EQ(decoded.picture.rgba[2], 30);
  // No alpha was given to the helper, and the pixel must come out fully opaque.
  EXPECT_EQ(decoded.picture.rgba[3], 255);
}

}  // namespace
