#include "platform/engine/world_table.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "platform/engine/world.h"

namespace engine::detail {
namespace {

// Slots never move, so a lookup needs no lock. Everything here is trivially
// destructible: a world destroyed during the process's exit still finds the table.
constexpr std::uint32_t kCapacity = 1u << 16;  // worlds alive at once

struct Slot {
  std::atomic<std::uint32_t> revision{0};
  std::uint32_t next_free = 0;  // guarded by table_mutex
  std::atomic<World*> world{nullptr};
};

Slot slots[kCapacity];
std::mutex table_mutex;
std::uint32_t first_free = 0;   // 0: none; guarded by table_mutex
std::uint32_t next_unused = 1;  // guarded by table_mutex

}  // namespace

WorldId register_world(World& world) {
  const std::lock_guard lock(table_mutex);
  std::uint32_t index = first_free;
  if (index != 0) {
    first_free = slots[index].next_free;
  } else {
    if (next_unused == kCapacity) throw std::length_error("more than 65535 worlds alive at once");
    index = next_unused++;
  }
  Slot& slot = slots[index];
  const std::uint32_t revision = slot.revision.load(std::memory_order_relaxed) + 1;
  slot.world.store(&world, std::memory_order_relaxed);
  slot.revision.store(revision, std::memory_order_release);
  return {index, revision};
}

void unregister_world(WorldId id) {
  const std::lock_guard lock(table_mutex);
  Slot& slot = slots[id.index];
  slot.revision.store(id.revision + 1, std::memory_order_release);
  slot.world.store(nullptr, std::memory_order_relaxed);
  slot.next_free = first_free;
  first_free = id.index;
}

World* live_world(WorldId id) {
  if (id.index >= kCapacity) return nullptr;
  const Slot& slot = slots[id.index];
  if (slot.revision.load(std::memory_order_acquire) != id.revision) return nullptr;
  return slot.world.load(std::memory_order_relaxed);
}

// Beside the table so that the lookup is inlined: every handle resolves here.
GameObject* resolve_object(WorldId world, SlotId id) {
  const World* w = live_world(world);
  return w ? w->object(id) : nullptr;
}

Component* resolve_component(WorldId world, SlotId id) {
  const World* w = live_world(world);
  return w ? w->component(id) : nullptr;
}

}  // namespace engine::detail
