// A texture drawn in the element's rectangle (downloaded pictures, painted layers).
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace ui {

class RawImage : public Graphic {
 public:
  Texture texture;
};

}  // namespace ui
