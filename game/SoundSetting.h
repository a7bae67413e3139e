// The global sound setting in the preference store: "Volume" = 1 means sound off;
// anything else, an absent key too, means sound on.
#pragma once

namespace engine {
class World;
}

namespace sound_setting {
inline constexpr const char* kKey = "Volume";
inline constexpr int kOff = 1;
inline constexpr int kOn = 0;
bool is_off(engine::World& world);
}  // namespace sound_setting
