// Keeps the gallery moving: the progress bar fills and empties, the ring fills
// round like a clock, and the pouch sways a little, all on game time.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace content {

class GalleryMotion : public engine::Component {
 public:
  static constexpr double kBarPeriod = 4;     // seconds to fill and empty the bar
  static constexpr double kRingPeriod = 3;    // seconds for the ring to fill once
  static constexpr float kSwayDegrees = 6;

  engine::Ref<ui::Slider> bar;
  engine::Ref<ui::Image> ring;
  engine::ObjectRef swaying;

  void on_frame() override;
};

}  // namespace content
