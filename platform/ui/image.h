// A sprite drawn in the element's rectangle, tinted by its colour; in filled
// mode only the fill amount of it is drawn.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace ui {

enum class ImageType { simple, filled };
enum class FillMethod { horizontal, vertical, radial };

class Image : public Graphic {
 public:
  Sprite sprite;
  ImageType type = ImageType::simple;
  FillMethod fill_method = FillMethod::horizontal;
  float fill_amount = 1;  // 0..1
  bool preserve_aspect = false;

  void set_fill_amount(float amount);  // clamped to 0..1
  // Resizes the element's rectangle to the sprite's native size.
  void set_native_size();
};

}  // namespace ui
