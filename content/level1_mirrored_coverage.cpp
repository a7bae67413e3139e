/*
 * Keeps this object's own mask a pixel copy of the source's, redone only when the source's
 * revision differs.
 */
#include "content/level1_mirrored_coverage.h"

#include <algorithm>
#include <stdexcept>

#include "level1/SceneVocabulary.h"
#include "platform/engine/object.h"

namespace content {

void MirroredCoverage::on_frame() {
  const ui::PixelBuffer& from = *source->mask().pixels;
  // copied_ starts at 0, so a source still at revision 0 is not copied.
  if (from.revision == copied_) return;
  ui::PixelBuffer& to = *level1::component_on<surfaces::ScratchSurface>(object()).mask().pixels;
  if (to.rgba.size() != from.rgba.size())
    throw std::logic_error("'" + object().path() + "' mirrors a coverage of another size");
  std::copy(from.rgba.begin(), from.rgba.end(), to.rgba.begin());
  ++to.revision;
  copied_ = from.revision;
}

}  // namespace content
