// Shows what is rubbed off a scratch-off layer even while nobody is rubbing: the
// brush switches the layer's surface off between strokes, and a surface that is
// off draws its picture whole. So the layer itself is see-through, and the dirt is
// drawn by this object, whose own surface (with a brush of no size) always holds
// a copy of the layer's coverage.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/surfaces/scratch_surface.h"

namespace content {

class MirroredCoverage : public engine::Component {
 public:
  engine::Ref<surfaces::ScratchSurface> source;  // the layer that is rubbed

  void on_frame() override;

 private:
  std::uint64_t copied_ = 0;  // the source coverage's revision last copied
};

}  // namespace content
