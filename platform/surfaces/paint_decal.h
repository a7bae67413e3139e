// What a screen-hit painter paints: a colour, an optional texture tiled over the
// painted layer (glitter), and the brush radius. Tools change these settings; the
// painter reads them each frame it paints.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/sprite.h"

namespace surfaces {

class PaintDecal : public engine::Component {
 public:
  engine::Color color{1, 1, 1, 1};  // components above 1 count as full
  ui::Texture texture;               // empty: plain colour; else multiplied by the colour
  float radius = 30;                 // canvas units
};

}  // namespace surfaces
