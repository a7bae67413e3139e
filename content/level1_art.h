// The Level 1 pictures as sprites: each art file under content/art/level1 with the
// size it was drawn at, which is its native size in canvas units.
#pragma once

#include <string>

#include "platform/ui/sprite.h"

namespace content {

// `file` is the name inside content/art/level1 ("tick.svg"); an unknown name throws.
ui::Sprite level1_sprite(const std::string& file);
// One of a numbered family: ("fabric", 7) is "fabric7.svg".
ui::Sprite level1_sprite(const std::string& family, int number);

}  // namespace content
