// A kept pouch's picture as pixels for the screen: decoded from its PNG when it
// is about to show, a placeholder when it is missing or broken.
#pragma once

#include "game/Album.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/sprite.h"

namespace album {

// What shows where a pouch's picture cannot.
inline constexpr const char* kPlaceholderArt = "menu/pouch_tile.svg";

// The pouch's picture, or the placeholder (a broken file is said once).
ui::Texture pouch_texture(Album& album, const Album::Pouch& pouch);

// Shows the pouch's picture in `image`. The desktop decodes it at once; the
// page's browser decodes it a frame or more later, and the placeholder shows
// until then (the pixels go to `image` only while it still waits for them).
void show_pouch_picture(Album& album, const Album::Pouch& pouch, ui::RawImage& image);

}  // namespace album
