/*
 * Checks how a picture's size is read from SVG text: svg_size looks at the root element and
 * svg_number turns one text into a double. Both are driven by tables whose rows hold a text and an
 * optional answer, an empty one meaning that the text must be refused. The tests compare first
 * whether there is an answer and then its value.
 */
#include "platform/frame/svg_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/case_name.h"

namespace {

struct SizeCase {
  std::string name;
  std::string text;
  std::optional<frame::SvgSize> size;  // nothing: the root does not say it plainly
};

class SvgSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizeTest, ComesFromTheRootElement) {
  const std::optional<frame::SvgSize> size = frame::svg_size(GetParam().text);
  // Stops the test when just one side has a value, so the lines below may look into both.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  if (!size) return;
  EXPECT_EQ(size->width, GetParam().size->width);
  EXPECT_EQ(size->height, GetParam().size->height);
}

// Closes the root and holds a rectangle far larger than the sizes expected, so a reader that took
// a width from a child element would give 5000.
const std::string kBody = "<rect width=\"5000\" height=\"5000\" fill=\"#fff\"/></svg>";

// A missing side is taken from the view box by itself: with a width of 90 and a box of 300 x 200
// the height is 200, not the 60 that would keep the proportions. A side that is written but cannot
// be used is not replaced in this way: the percentages are refused although a view box is there.
// The first two numbers of the box are its origin and do not count towards the size.
INSTANTIATE_TEST_SUITE_P(
    Roots, SvgSizeTest,
    ::testing::Values(
        SizeCase{"WidthAndHeight", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"520\" height=\"420\" viewBox=\"0 0 52 42\">" + kBody, frame::SvgSize{520, 420}},
        SizeCase{"InPixels", "<svg width=\"64px\" height='32px'>" + kBody, frame::SvgSize{64, 32}},
        // A fraction of a pixel is a whole pixel more, as the picture is rasterised.
        SizeCase{"Fractions", "<svg width=\"10.25\" height=\"7.5\">" + kBody, frame::SvgSize{11, 8}},
        SizeCase{"FromTheViewBox", "<svg viewBox=\"0,0,300,200\">" + kBody, frame::SvgSize{300, 200}},
        SizeCase{"HeightFromTheViewBox", "<svg width=\"90\" viewBox=\"10 10 300 200\">" + kBody, frame::SvgSize{90, 200}},
        SizeCase{"AfterDeclarationAndComment",
                 "<?xml version=\"1.0\"?>\n<!-- a <svg width=\"1\"> in a comment -->\n<svg width=\"12\" height=\"9\">" + kBody,
                 frame::SvgSize{12, 9}},
        SizeCase{"SpacedAttributes", "<svg\n  width = \"40\"\n\theight=\"30\" >" + kBody, frame::SvgSize{40, 30}},
        SizeCase{"OtherUnits", "<svg width=\"10mm\" height=\"10mm\">" + kBody, std::nullopt},
        SizeCase{"Percentages", "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 5 5\">" + kBody, std::nullopt},
        SizeCase{"NoSizeAtAll", "<svg>" + kBody, std::nullopt},
        SizeCase{"ZeroWidth", "<svg width=\"0\" height=\"10\">" + kBody, std::nullopt},
        SizeCase{"NegativeHeight", "<svg width=\"10\" height=\"-10\">" + kBody, std::nullopt},
        SizeCase{"Huge", "<svg width=\"1e9\" height=\"10\">" + kBody, std::nullopt},
        SizeCase{"ShortViewBox", "<svg viewBox=\"0 0 300\">" + kBody, std::nullopt},
        SizeCase{"RepeatedAttribute", "<svg width=\"10\" width=\"20\" height=\"10\">" + kBody, std::nullopt},
        SizeCase{"UnquotedValue", "<svg width=10 height=\"10\">" + kBody, std::nullopt},
        SizeCase{"UnclosedRoot", "<svg width=\"10\" height=\"10\"", std::nullopt},
        SizeCase{"UnclosedComment", "<!-- <svg width=\"10\" height=\"10\">", std::nullopt},
        SizeCase{"Doctype", "<!DOCTYPE svg><svg width=\"10\" height=\"10\">" + kBody, std::nullopt},
        SizeCase{"RootIsNotSvg", "<html width=\"10\" height=\"10\"></html>", std::nullopt},
        SizeCase{"Empty", "", std::nullopt}),
    testing_support::CaseName{});

struct NumberCase {
  std::string name;
  std::string text;
  std::optional<double> value;
};

class SvgNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The number has to fill the text: 12px is refused and not read as 12, so a unit must be taken off
// before the call.
TEST_P(SvgNumberTest, ReadsTheWholeText) {
  const std::optional<double> value = frame::svg_number(GetParam().text);
  ASSERT_EQ(value.has_value(), GetParam().value.has_value());
  if (value) {
    // Allows for the last bits of rounding, since a value such as -1.6 has no exact binary form.
    EXPECT_DOUBLE_EQ(*value, *GetParam().value);
  }
}

// An exponent may be negative and its letter a capital: 25E-1 is 25 / 10 = 2.5. A number past the
// range of a double, such as 1e999, gives no value rather than infinity.
INSTANTIATE_TEST_SUITE_P(Numbers, SvgNumberTest,
                         ::testing::Values(NumberCase{"Whole", "48", 48.0}, NumberCase{"Negative", "-1.6", -1.6},
                                           NumberCase{"Signed", "+2", 2.0}, NumberCase{"LeadingPoint", ".25", 0.25},
                                           NumberCase{"TrailingPoint", "3.", 3.0},
                                           NumberCase{"Exponent", "1.5e2", 150.0},
                                           NumberCase{"NegativeExponent", "25E-1", 2.5},
                                           NumberCase{"NoDigits", "-.", std::nullopt},
                                           NumberCase{"Trailing", "12px", std::nullopt},
                                           NumberCase{"Empty", "", std::nullopt},
                                           NumberCase{"ExponentWithoutDigits", "1e", std::nullopt},
                                           NumberCase{"Overflowing", "1e999", std::nullopt}),
                         testing_support::CaseName{});

}  // namespace
