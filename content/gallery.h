// The gallery: a small scene that shows every kind of thing the desktop front
// end draws and plays (pictures, text, a moving progress bar, a radial fill, a
// button with sound and confetti, particles, a scratch-off patch and a paint
// patch), so the engine can be seen and tried before the game's scenes exist.
#pragma once

#include "platform/engine/world.h"

namespace content {

inline constexpr const char* kGalleryScene = "Gallery";

void build_gallery(engine::World& world);

}  // namespace content
