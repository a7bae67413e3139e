// The Level 2 pictures as sprites: each art file under content/art/level2 with the
// size it was drawn at (tools/art/level2 draws them), its native size in canvas units.
#pragma once

#include <string>

#include "platform/ui/sprite.h"

namespace content {

// `file` is the name inside content/art/level2 ("swatch.svg"); an unknown name throws.
ui::Sprite level2_sprite(const std::string& file);
// One of a numbered family: ("bottle", 3) is "bottle3.svg".
ui::Sprite level2_sprite(const std::string& family, int number);

}  // namespace content
