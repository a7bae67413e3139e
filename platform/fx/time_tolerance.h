// Game time is a running sum of frame times, so a moment that should fall
// exactly on a frame (the end of a tween, a particle's lifetime, the length of
// a clip) may be missed by a rounding hair; anything this close counts as reached.
#pragma once

namespace fx {

inline constexpr double kTimeTolerance = 1e-6;  // seconds

}  // namespace fx
