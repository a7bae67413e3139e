// How much art the SDL front end keeps: the textures of the texture cache
// (art at size buckets and at exact sizes) and the decoded pixels of the art
// library. Past its budget, each cache lets go of what was used longest ago,
// and it is made again if it is asked for again. What the frame being drawn
// uses is never let go while it is drawn, so a frame that needs more than the
// budget has it, and the cache shrinks back after.
//
// Measured with bench/peers/level1_draw and level2_draw at 1920 x 1080, where
// a full-screen picture is 8 MiB. With nothing let go, Level 1 peaked at 333
// MiB and Level 2 at 472 MiB. With these budgets they peak at about 161 and
// 175 MiB; twice them (32 and 16 MiB) costs 10 to 20 MiB more at the peak and
// saves no frame time worth it: what a scene draws stays made while it is on
// screen, and what the budgets let go is mostly the last scene's.
#pragma once

#include <cstddef>

namespace desktop {

// Art textures kept, in bytes of their pixels.
inline constexpr std::size_t kArtTextureBytes = std::size_t{16} << 20;
// Decoded art pixels kept: the bucket pixels exact sizes and tints are made from.
inline constexpr std::size_t kDecodedArtBytes = std::size_t{8} << 20;

}  // namespace desktop
