// The desktop's album stores: the rows in a table of the preference store's
// SQLite file, the pictures in `album/` beside it, copies saved for the player
// in their pictures folder. A store that lives only in memory keeps no album.
#pragma once

#include "platform/engine/world.h"

namespace app {

// Gives the world's album its stores, opened at its first use; one error line
// when they cannot be opened.
void open_desktop_album(engine::World& world);

}  // namespace app
