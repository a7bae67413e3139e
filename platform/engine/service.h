// The places in the frame where the platform layers' services run, and the base
// of the services that run there. A service is a part a world keeps one of:
// World::service<T>() makes it with its world on first use and keeps it in the
// world's registry. Only one that derives from Service and names its place
// (`static constexpr Stage kStage`) takes part in the frame, and is called at
// that place only; the others need not derive from it. The engine names the
// places, never the layers above it that fill them.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace engine {

// Listed in frame order, which World::step keeps in one fixed table, whichever
// service was made first.
enum class Stage {
  input,      // step 3: pointer and drag events
  contacts,   // step 5: trigger contacts, pointer-over on colliders
  animation,  // step 8, first: tweens, animators and particle systems, in creation order
  surfaces,   // step 8: scratch surfaces, painters, then progress reports
  ad_clock,   // step 8, last: the ad sandbox's clock (delays, shown ads, deliveries)
};
inline constexpr std::size_t kStageCount = static_cast<std::size_t>(Stage::ad_clock) + 1;

class Service {
 public:
  virtual ~Service() = default;
  // Its work at its place of every frame.
  virtual void run() = 0;
};

// Whether the frame calls T's run(): T is a service that names its place.
template <class T>
concept RunsInFrame = std::is_base_of_v<Service, T> && requires {
  { T::kStage } -> std::convertible_to<Stage>;
};

}  // namespace engine
