/*
 * Moves a step onto the frame thread: the posted action resolves the manager's handle there, then
 * runs the step guarded or logs the gone line.
 */
#include "ads/FrameHop.h"

#include "ads/AdmobAdsManager.h"
#include "ads/appOpenManager.h"
#include "platform/engine/world.h"

template <class Manager>
void FrameHop<Manager>::later(std::string what, std::string gone_line, Step step) const {
  // The action shares ownership of the hop, so the handle outlives the caller; shared_from_this
  // needs a hop held by a shared_ptr.
  post_([self = this->shared_from_this(), what = std::move(what), gone_line = std::move(gone_line),
         step = std::move(step)] {
    if (Manager* manager = self->manager_.get()) {
      manager->world().guarded(manager, what.c_str(), [&] { step(*manager); });
      return;
    }
    if (engine::World* world = self->manager_.world()) world->log().warning(gone_line);
  });
}

template class FrameHop<AdmobAdsManager>;
template class FrameHop<appOpenManager>;
