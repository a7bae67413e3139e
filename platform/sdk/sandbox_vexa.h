// The sandbox Vexa-like network: starts with a game id and a test flag, loads
// placements with the profile's delay and outcome and shows them on the stage.
// Its listeners hear every step on the frame thread, between frames (at the
// start of the frame after the step). A placement whose id contains "rewarded"
// (in any case) plays as a rewarded video, any other as an interstitial.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sdk/sandbox_parts.h"
#include "platform/sdk/vexa_sdk.h"

namespace sdk {

bool is_rewarded_placement(const std::string& placement);

class SandboxVexa : public VexaSdk, public std::enable_shared_from_this<SandboxVexa> {
 public:
  explicit SandboxVexa(SandboxParts parts);

  void initialise(const std::string& game_id, bool test_mode, ListenerRef<VexaInitListener> listener) override;
  void load(const std::string& placement, ListenerRef<VexaLoadListener> listener) override;
  void show(const std::string& placement, ListenerRef<VexaShowListener> listener) override;
  bool initialized() const override;

 private:
  // Traces `event` now and calls `call` with the listener at the next frame; a
  // listener that is gone by then is skipped with a warning.
  template <class Listener, class Call>
  void notify(const ListenerRef<Listener>& listener, const std::string& placement, const std::string& event, Call call);
  void trace(const std::string& placement, const std::string& event) const;
  void show_failed(const ListenerRef<VexaShowListener>& listener, const std::string& placement, VexaShowError error,
                   const std::string& message);

  SandboxParts parts_;
  mutable std::mutex mutex_;
  bool initialized_ = false;
  std::map<std::string, AdPlan> loaded_;  // placement: how its loaded ad will show
};

}  // namespace sdk
