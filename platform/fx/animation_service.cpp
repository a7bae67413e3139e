#include "platform/fx/animation_service.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/fx/animated.h"

namespace fx {

void AnimationService::join(Animated& member) {
  // Members are created in wake order, which may differ from creation order
  // within a scene build; almost always the newcomer goes last.
  const std::uint64_t index = member.creation_index();
  const auto at = std::upper_bound(members_.begin(), members_.end(), index,
                                   [](std::uint64_t i, const Member& m) { return i < m.creation_index; });
  members_.insert(at, Member{index, member.self<Animated>()});
}

// Drops the destroyed members and picks the live ones, before any advances: one
// advance may enable or disable another part.
void AnimationService::choose_due() {
  due_.clear();
  std::size_t kept = 0;
  for (Member& member : members_) {
    Animated* m = member.ref.get();
    if (!m) continue;
    if (m->is_live()) due_.push_back(m);
    members_[kept++] = member;
  }
  members_.resize(kept);
}

void AnimationService::run() {
  choose_due();
  const double dt = world_.time().delta;
  for (Animated* animated : due_) world_.guarded(animated, "animation", [&] { animated->advance(dt); });
}

}  // namespace fx
