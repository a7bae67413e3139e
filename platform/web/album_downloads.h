// A picture of the album given to the player as a download: the page has no
// folder of the player's to write into, so the browser saves it where it
// saves what the player downloads (or asks where, as the player set it up).
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/album_pictures.h"

namespace web {

// Hands the PNG bytes to the browser as a download named `name`.
engine::SavedCopy download_picture(const std::string& name, std::string_view png);

}  // namespace web
