// Reports how much of a scratch surface is rubbed off: the erased share (0 to 1)
// goes to every subscribed handler at most once a frame, and only when it changed
// since the last report. The surface counts pixels as they flip, so a report
// costs no scan of the mask.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/surfaces/scratch_surface.h"

namespace surfaces {

class ScratchProgress : public engine::Component {
 public:
  using Handler = std::function<void(float erased_share)>;

  engine::Ref<ScratchSurface> surface;  // empty: the scratch surface on this object

  ScratchProgress() = default;
  // A copy keeps the settings (a surface handle into the copied subtree follows the
  // copy) but none of the handlers: they belong to the behaviours that subscribed them.
  ScratchProgress(const ScratchProgress& other);

  int subscribe(Handler handler);
  void unsubscribe(int id);
  // The share of the watched surface now, and the one last reported.
  float progress() const;
  float last_reported() const { return reported_; }

  void on_enabled() override;

 private:
  friend class SurfaceSystem;
  void report();
  const ScratchSurface* watched() const;

  std::vector<std::pair<int, Handler>> handlers_;
  int next_id_ = 1;
  float reported_ = 0;
};

}  // namespace surfaces
