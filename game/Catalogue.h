// What the game offers the player to make: the fabric designs of Level 1 and the
// pouch shapes both levels work on. The menus, the scenes and the built-in
// players all count them from here.
#pragma once

namespace catalogue {

inline constexpr int kDesigns = 12;
inline constexpr int kPouches = 4;

}  // namespace catalogue
