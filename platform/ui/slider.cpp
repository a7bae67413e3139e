/*
 * Clamps a progress value and pushes it to the fill image, again on every frame.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Slider::set_value(float v) {
  // std::clamp would let NaN through.
  value_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  if (Image* image = fill.get()) image->set_fill_amount(value_);
}

void Slider::on_frame() {
  if (Image* image = fill.get()) image->set_fill_amount(value_);
}

}  // namespace ui
