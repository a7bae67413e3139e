/*
 * Forwards a photo request to the hook, or returns none without one.
 */
#include "platform/engine/album_camera.h"

namespace engine {

std::optional<std::string> AlbumCamera::take(ScreenArea area, int size) {
  if (!hook_) return std::nullopt;
  return hook_(world_, area, size);
}

}  // namespace engine
