#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ui {

void Image::set_fill_amount(float amount) {
  // A NaN amount (0/0 progress) shows nothing rather than poisoning the renderer.
  fill_amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::set_native_size() {
  if (sprite.empty()) return;
  if (RectTransform* rect = object().get<RectTransform>()) rect->set_size(sprite.native_size);
}

}  // namespace ui
