/*
 * Waits for its object's picture to go off and come on again, then switches on the scratch surface
 * beside it and stops itself.
 */
#include "content/level1_cut_piece_shape.h"

#include "game/LevelKit.h"
#include "platform/engine/object.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/image.h"

namespace content {

void CutPieceShape::on_frame() {
  const ui::Image& picture = level_kit::component_on<ui::Image>(object());
  if (!picture.enabled()) {
    laid_on_mat_ = true;
    return;
  }
  // The picture has not been off yet, so this is still the uncut swatch and it stays square.
  if (!laid_on_mat_) return;
  level_kit::component_on<surfaces::ScratchSurface>(object()).set_enabled(true);
  // The piece keeps its outline from now on.
  set_enabled(false);
}

}  // namespace content
