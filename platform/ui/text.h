// A line or block of text drawn in the element's rectangle.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace ui {

enum class TextAlign { left, center, right };

class Text : public Graphic {
 public:
  Text() { raycast_target = false; }
  std::string text;
  float font_size = 40;  // canvas units
  bool bold = false;
  TextAlign align = TextAlign::center;
  engine::Color outline{0, 0, 0, 0};  // drawn when its alpha is above 0
};

}  // namespace ui
