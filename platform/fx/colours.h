// Colours that effects fade through: glue, water and dust show how much of them
// is left by the alpha of a white picture.
#pragma once

#include "platform/engine/math.h"

namespace fx {

// White with the given alpha. Red, green and blue are written at 255, as the
// game's content gives them; drawing clamps every channel to full.
constexpr engine::Color white(float alpha) { return {255, 255, 255, alpha}; }

}  // namespace fx
