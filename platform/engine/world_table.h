// The process-wide table of live worlds that handles resolve through. A handle
// names its world by index and revision, never by address, so a handle kept
// somewhere that outlives its world (a static, a callback) reads as empty
// instead of reaching freed memory. Worlds may be made and destroyed on any
// thread; a world's handles are resolved on the thread that runs it.
#pragma once

#include <cstdint>

namespace engine {

class World;

struct WorldId {
  std::uint32_t index = 0;     // 0 is never given to a world: empty handles name it
  std::uint32_t revision = 0;  // odd while the world lives, grows when it goes
  constexpr bool operator==(const WorldId&) const = default;
};

// The id a living world is known by in the table (what its handles name).
WorldId id_of(const World& world);

namespace detail {
// Called by the world itself when it is made and when it goes.
WorldId register_world(World& world);
void unregister_world(WorldId id);
// The world named by `id`, or nullptr when it is gone (or never was).
World* live_world(WorldId id);
}  // namespace detail

}  // namespace engine
