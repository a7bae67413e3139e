// Paints a decal where the finger touches: while this component is live and the
// finger is down, the decal is laid along the finger's path since the last frame,
// each stretch of the path on the topmost live paint surface under it, inside that
// surface's shape. The glitter brush and the spray switch it on between press and
// release.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/surfaces/finger_trail.h"
#include "platform/surfaces/paint_decal.h"

namespace surfaces {

class PaintSurface;
class SurfaceSystem;

class ScreenHitPainter : public engine::Component {
 public:
  engine::Ref<PaintDecal> decal;  // empty: the decal on this object

  void on_enabled() override;

 private:
  friend class SurfaceSystem;
  void advance(SurfaceSystem& system);
  void paint_path(const std::vector<PaintSurface*>& surfaces, const ScreenSegment& path, const PaintDecal& used,
                  SurfaceSystem& system) const;
  const PaintDecal* used_decal() const;

  FingerTrail trail_;
};

}  // namespace surfaces
