/*
 * Compares a scratch surface's erased share with the last one reported and passes a changed value
 * to the subscribed handlers. The surface is looked up anew for each reading.
 */
#include "platform/surfaces/scratch_progress.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/surfaces/surface_system.h"

namespace surfaces {

// next_id_ starts over in the copy, so ids given out by the original do not belong here.
ScratchProgress::ScratchProgress(const ScratchProgress& other)
    : engine::Component(other), surface(other.surface), reported_(other.reported_) {}

int ScratchProgress::subscribe(Handler handler) {
  const int id = next_id_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void ScratchProgress::unsubscribe(int id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

const ScratchSurface* ScratchProgress::watched() const {
  if (surface) return surface.get();
  return object().get<ScratchSurface>();
}

float ScratchProgress::progress() const {
  const ScratchSurface* s = watched();
  // With no surface to watch, the last value comes back, so report() sees no change and stays
  // silent.
  return s ? s->erased_fraction() : reported_;
}

void ScratchProgress::on_enabled() { world().service<SurfaceSystem>().join(*this); }

void ScratchProgress::report() {
  const float now = progress();
  if (now == reported_) return;
  reported_ = now;
  // Handlers may subscribe, unsubscribe or hide this object while they run; the
  // report goes to the handlers subscribed when it began that are still subscribed.
  std::vector<int> ids;
  for (const auto& entry : handlers_) ids.push_back(entry.first);
  for (int id : ids) {
    const auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& e) { return e.first == id; });
    if (it == handlers_.end()) continue;
    // A copy, because a handler that unsubscribes itself or subscribes another can destroy or move
    // the entry while it runs.
    const Handler handler = it->second;
    world().guarded(this, "scratch progress handler", [&] { handler(now); });
  }
}

}  // namespace surfaces
