#include "content/level1_cut_piece_shape.h"

#include "platform/engine/object.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/image.h"

namespace content {

void CutPieceShape::on_frame() {
  const ui::Image& picture = object().require<ui::Image>();
  if (!picture.enabled()) {
    laid_on_mat_ = true;
    return;
  }
  if (!laid_on_mat_) return;
  object().require<surfaces::ScratchSurface>().set_enabled(true);
  // The piece keeps its outline from now on.
  set_enabled(false);
}

}  // namespace content
