// The flat SVG rasteriser against the SDL front end's SVG library: for every
// art file of the game it takes, and for small drawings made to hit its corner
// cases, its pixels are the library's to the byte, so painting with it or
// with the SDL front end lays the same paint.
#include "platform/frame/flat_svg.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/desktop/desktop_fixture.h"
#include "tests/support/case_name.h"

namespace {

namespace fs = std::filesystem;
using desktop_testing::TempFolder;

// Climbs four folders from this source file, out of sdl, desktop, platform and tests, and then
// goes down into content/art. The path comes from __FILE__, so the working directory does not
// matter as long as the compiler was given an absolute path, and the sources must still be in
// place when the test runs.
fs::path content_art() { return fs::path(__FILE__).parent_path() / ".." / ".." / ".." / ".." / "content" / "art"; }

// Reads in binary so that no line ending is translated and the rasteriser gets the file's own
// bytes. A file that cannot be opened gives an empty string, not an error, and the rasteriser
// declines an empty text.
std::string text_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first pixel where two pictures differ, in words; empty when they are the same.
std::string first_difference(const ui::PixelBuffer& ours, const ui::PixelBuffer& library) {
  // Sizes are compared first because the loop below walks our bytes and indexes the library's with
  // the same i, which needs buffers of equal length.
  if (ours.width != library.width || ours.height != library.height)
    return "size " + std::to_string(ours.width) + "x" + std::to_string(ours.height) + " against " +
           std::to_string(library.width) + "x" + std::to_string(library.height);
  for (std::size_t i = 0; i < ours.rgba.size(); ++i)
    if (ours.rgba[i] != library.rgba[i]) {
      // Four bytes make a pixel and rows follow each other without gaps. At width 24, byte 202 is
      // pixel 50, channel 2, which is reported as pixel (2, 2).
      const std::size_t pixel = i / 4;
      return "pixel (" + std::to_string(pixel % static_cast<std::size_t>(ours.width)) + ", " +
             std::to_string(pixel / static_cast<std::size_t>(ours.width)) + ") channel " + std::to_string(i % 4) +
             ": " + std::to_string(ours.rgba[i]) + " against " + std::to_string(library.rgba[i]);
    }
  // The tests compare against this empty string, so a failing expectation prints the place and
  // both values instead of a bare false.
  return "";
}

class FlatSvgTest : public ::testing::Test {
 protected:
  // Gives the tests a world whose log the art library can be handed.
  testing_support::Harness h;
};

// Walks the whole art folder and compares just the files the flat rasteriser accepts. A null
// result means it left the file to the library, which is no failure here, so a file that stops
// being accepted drops out of this test silently.
TEST_F(FlatSvgTest, EveryGameArtFileItTakesComesOutAsTheLibraryDrawsIt) {
  desktop::ArtLibrary library(content_art().string(), h.world.log());
  // Counts the compared files, so the test cannot pass by having compared nothing.
  int taken = 0;
  for (const auto& entry : fs::recursive_directory_iterator(content_art())) {
    if (entry.path().extension() != ".svg") continue;
    const std::shared_ptr<ui::PixelBuffer> ours = frame::rasterise_flat_svg(text_of(entry.path()));
    if (!ours) continue;
    ++taken;
    // The library was opened on the art folder and takes names relative to it, while the directory
    // walk yields full paths.
    const std::string asset = fs::relative(entry.path(), content_art()).string();
    const std::shared_ptr<ui::PixelBuffer> theirs = library.pixels(asset);
    // Stops the test here, since the next line dereferences the result.
    ASSERT_TRUE(theirs) << asset;
    EXPECT_EQ(first_difference(*ours, *theirs), "") << asset;
  }
  EXPECT_GT(taken, 0);
}

// The comparison over the art folder skips declined files, so this test pins the six files
// glitter0.svg to glitter5.svg as ones that must be accepted. A missing file fails too, because it
// reads as empty text.
TEST_F(FlatSvgTest, TheGlitterTexturesThatBrushesPaintWithAreTaken) {
  for (int i = 0; i < 6; ++i) {
    const fs::path file = content_art() / "level2" / ("glitter" + std::to_string(i) + ".svg");
    EXPECT_TRUE(frame::rasterise_flat_svg(text_of(file))) << file;
  }
}

// One drawing for both rasterisers. The name becomes part of the test's name, so it must be unique
// within the suite and made of characters a test name allows.
struct DrawingCase {
  std::string name;
  std::string body;  // the elements inside a 24 x 20 picture
};

class FlatDrawingTest : public FlatSvgTest, public ::testing::WithParamInterface<DrawingCase> {
 protected:
  // Holds the drawing on disk for the library, which reads files, while the flat rasteriser is
  // given the text itself.
  TempFolder folder;
};

TEST_P(FlatDrawingTest, ComesOutAsTheLibraryDrawsIt) {
  // The view box equals the width and height, so one drawing unit is one pixel and fractions in
  // the points are fractions of a pixel. A scaled view box would be declined.
  const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"20\" viewBox=\"0 0 24 20\">" +
                           GetParam().body + "</svg>";
  folder.write("drawing.svg", text);
  desktop::ArtLibrary library(folder.path().string(), h.world.log());
  const std::shared_ptr<ui::PixelBuffer> ours = frame::rasterise_flat_svg(text);
  // Each drawing here has to be accepted. Null is a failure, unlike in the walk over the game's
  // art, where it means skip.
  ASSERT_TRUE(ours);
  const std::shared_ptr<ui::PixelBuffer> theirs = library.pixels("drawing.svg");
  ASSERT_TRUE(theirs);
  EXPECT_EQ(first_difference(*ours, *theirs), "");
}

// The numbers are picked for where edges fall inside pixels. The first sliver runs from x 3.1 to
// 3.6, so it covers half of column 3 and touches no other. The second runs from y 5.05 to 5.3, a
// quarter of row 5. The star visits its five points out of order, so its sides cross.
INSTANTIATE_TEST_SUITE_P(
    Drawings, FlatDrawingTest,
    ::testing::Values(
        // Partly covered pixels beside clear ones: coverage, straight colour and the clear pixels' colour.
        DrawingCase{"SlantedTriangleOnClear", "<polygon points=\"2.3,1.7 21.6,4.2 9.1,18.8\" fill=\"#3a7fd0\"/>"},
        DrawingCase{"ShapesOverShapes",
                    "<rect x=\"1.5\" y=\"2.25\" width=\"13.3\" height=\"9.9\" fill=\"#f00\"/>"
                    "<polygon points=\"5,19 12,0.4 23.7,15\" fill=\"#00ff80\"/>"
                    "<rect x=\"10\" y=\"10\" width=\"4\" height=\"4\" fill=\"none\"/>"},
        // A star crosses itself: the winding decides what is inside.
        DrawingCase{"SelfCrossingStar", "<polygon points=\"12,1 15,18 2,7 22,7 9,18\" fill=\"#202020\"/>"},
        // Past every edge of the picture, and a side of no length.
        DrawingCase{"OverTheEdges", "<polygon points=\"-3,-2 27.5,3 27.5,3 20,23 -1,15\" fill=\"#ffcc00\"/>"},
        DrawingCase{"ThinSliversWithinOnePixel",
                    "<polygon points=\"3.1,2 3.6,2 3.6,17 3.1,17\" fill=\"#ffffff\"/>"
                    "<polygon points=\"8.2,5.05 20,5.05 20,5.3 8.2,5.3\" fill=\"#80ff00\"/>"}),
    testing_support::CaseName{});

// A whole file text, not a body, because some cases need their own root element or none.
struct DeclinedCase {
  std::string name;
  std::string text;
};

class DeclinedSvgTest : public ::testing::TestWithParam<DeclinedCase> {};

// Anything more than flat rectangles and polygons in the picture's own pixels is left to the SVG library.
TEST_P(DeclinedSvgTest, IsLeftToTheSvgLibrary) { EXPECT_FALSE(frame::rasterise_flat_svg(GetParam().text)); }

// Leaves the svg element open, so each case built on it must add the closing tag. The Unclosed
// case is the one that does not.
const std::string kRoot = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">";

// Most cases stay close to a drawing that would be accepted and alter one thing, so a failure
// points at the feature that slipped through. In ScaledViewBox a 10 unit box fills 20 pixels, two
// pixels to a unit. In ShiftedViewBox the scale is one but the origin starts at x 1. OddPointCount
// leaves the last x without a y.
INSTANTIATE_TEST_SUITE_P(
    Files, DeclinedSvgTest,
    ::testing::Values(
        DeclinedCase{"Circle", kRoot + "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#fff\"/></svg>"},
        DeclinedCase{"Group", kRoot + "<g><rect width=\"4\" height=\"4\" fill=\"#fff\"/></g></svg>"},
        DeclinedCase{"Stroke", kRoot + "<rect width=\"4\" height=\"4\" fill=\"#fff\" stroke=\"#000\"/></svg>"},
        DeclinedCase{"Transform", kRoot + "<rect width=\"4\" height=\"4\" fill=\"#fff\" transform=\"scale(2)\"/></svg>"},
        DeclinedCase{"RoundedCorners", kRoot + "<rect width=\"4\" height=\"4\" rx=\"1\" fill=\"#fff\"/></svg>"},
        DeclinedCase{"NamedColour", kRoot + "<rect width=\"4\" height=\"4\" fill=\"red\"/></svg>"},
        DeclinedCase{"NoFillGiven", kRoot + "<rect width=\"4\" height=\"4\"/></svg>"},
        DeclinedCase{"Opacity", kRoot + "<rect width=\"4\" height=\"4\" fill=\"#fff\" opacity=\"0.5\"/></svg>"},
        DeclinedCase{"Style", kRoot + "<rect width=\"4\" height=\"4\" style=\"fill:#fff\"/></svg>"},
        DeclinedCase{"OddPointCount", kRoot + "<polygon points=\"1,1 5,1 5\" fill=\"#fff\"/></svg>"},
        DeclinedCase{"LengthInUnits", kRoot + "<rect width=\"4mm\" height=\"4\" fill=\"#fff\"/></svg>"},
        DeclinedCase{"ScaledViewBox", "<svg width=\"20\" height=\"20\" viewBox=\"0 0 10 10\"><rect width=\"4\" "
                                      "height=\"4\" fill=\"#fff\"/></svg>"},
        DeclinedCase{"ShiftedViewBox", "<svg width=\"10\" height=\"10\" viewBox=\"1 0 10 10\"><rect width=\"4\" "
                                       "height=\"4\" fill=\"#fff\"/></svg>"},
        DeclinedCase{"Unclosed", kRoot + "<rect width=\"4\" height=\"4\" fill=\"#fff\"/>"},
        DeclinedCase{"BrokenTag", kRoot + "<rect width=\"4\" height=4 fill=\"#fff\"/></svg>"},
        DeclinedCase{"NotSvg", "<html></html>"}, DeclinedCase{"Empty", ""}),
    testing_support::CaseName{});

}  // namespace
