// The frame service of step 8, first (before the surfaces and the ad
// sandbox's clock): advances every live tween component, animator and particle system
// by the frame's game time, in creation order. Each of them joins at its
// creation, so the frame looks at the animated parts only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/handles.h"
#include "platform/engine/service.h"

namespace engine {
class World;
}

namespace fx {

class Animated;

class AnimationService : public engine::Service {
 public:
  explicit AnimationService(engine::World& world) : world_(world) {}
  static constexpr engine::Stage kStage = engine::Stage::animation;
  void run() override;

  void join(Animated& member);
  // The members not yet destroyed, live or not.
  std::size_t member_count() const { return members_.size(); }

 private:
  struct Member {
    std::uint64_t creation_index;
    engine::Ref<Animated> ref;
  };
  void choose_due();

  engine::World& world_;
  std::vector<Member> members_;  // by creation index
  std::vector<Animated*> due_;                  // this frame's live members, kept to spare an allocation
};

}  // namespace fx
