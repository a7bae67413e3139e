#include "game/AlbumPixels.h"

namespace album {

// The page gives the album no stores yet, so it lists no pouch and no picture
// is asked for; the browser has no PNG decoder the frame could wait for.
ui::Texture pouch_texture(Album&, const Album::Pouch&) { return {kPlaceholderArt, nullptr}; }

}  // namespace album
