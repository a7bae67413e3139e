// A small, careful reader of the SVG markup our art is written in: one element
// at a time with its attributes, and the picture's size from the root element.
// It knows no more of SVG than that; callers that meet anything else decline
// and leave the file to a full SVG library.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct SvgElement {
  std::string name;                            // "svg", "rect", ...; "/svg" for a closing tag
  std::map<std::string, std::string> attributes;  // each given once
};

// Walks the elements of a document in order, skipping the XML declaration,
// comments and the text between elements.
class SvgElements {
 public:
  explicit SvgElements(std::string_view text) : text_(text) {}
  // The next element; nothing at the end of the text, and nothing (with
  // broken() true) at markup it cannot read: an unclosed tag, a repeated or
  // unquoted attribute, a DOCTYPE or a CDATA section.
  std::optional<SvgElement> next();
  bool broken() const { return broken_; }

 private:
  bool skip_to_tag();
  std::optional<SvgElement> fail();
  bool stop();  // fail() for skip_to_tag()

  std::string_view text_;
  std::size_t at_ = 0;
  bool broken_ = false;
};

// A number as SVG writes it ("12", "-0.5", ".25", "1e3"), the whole text; nothing for anything else.
std::optional<double> svg_number(std::string_view text);

// The numbers of a list ("0 0 48 48", "1,2 3,4"); nothing when one of them is not a number.
std::optional<std::vector<double>> svg_numbers(std::string_view text);
// A length in pixels: a plain number or one in "px"; nothing in any other unit.
std::optional<double> svg_pixels(std::string_view text);

struct SvgSize {
  int width = 0;   // pixels, rounded up, as the picture is rasterised at its own size
  int height = 0;
};

// The picture's own size in pixels, from the root element's width and height
// (plain numbers or "px"), or the viewBox's where one of them is missing;
// nothing when the root does not say it plainly (other units, percentages).
std::optional<SvgSize> svg_size(std::string_view text);

}  // namespace frame
