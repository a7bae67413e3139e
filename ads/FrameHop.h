// The one way back to the frame thread for the handlers of an ad manager that
// run on AdMob's callback thread. The handlers share one hop: it keeps the
// manager's handle and resolves it only on the frame thread, because copying or
// reading a handle reads the world, which only the frame thread may do. How the
// action gets there (`Post`) is the manager's: the ad manager goes through the
// network's "next frame update", the app-open ad straight to the frame thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/handles.h"

class AdmobAdsManager;
class appOpenManager;

template <class Manager>
class FrameHop : public std::enable_shared_from_this<FrameHop<Manager>> {
 public:
  using Step = std::function<void(Manager&)>;
  using Post = std::function<void(std::function<void()>)>;

  FrameHop(Post post, engine::Ref<Manager> manager) : post_(std::move(post)), manager_(std::move(manager)) {}

  // From any thread: runs `step` on the manager at the next frame, guarded under
  // the name `what`; when the manager is gone by then the step is skipped with
  // the warning `gone_line`.
  void later(std::string what, std::string gone_line, Step step) const;

 private:
  const Post post_;
  const engine::Ref<Manager> manager_;
};

// The two managers whose handlers run on AdMob's callback thread.
extern template class FrameHop<AdmobAdsManager>;
extern template class FrameHop<appOpenManager>;
