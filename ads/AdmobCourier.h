// What the ad manager's handlers of AdMob notifications carry to the network's
// callback thread: the ad event log and the frame thread (both safe there) and
// the hop through the network's "next frame update", by which every state
// change goes back to the manager. Handlers share one courier and never copy the
// manager's handle themselves.
//
// The references stay good on the callback thread because the world's ad SDKs
// stop and join that thread before the SDKs, the frame thread or the ad event
// log go.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdEventLog.h"
#include "ads/AdmobEvents.h"
#include "ads/FrameHop.h"
#include "platform/engine/handles.h"

class AdmobAdsManager;

namespace sdk {
class AdmobSdk;
class FrameThread;
}  // namespace sdk

class AdmobCourier {
 public:
  using Step = FrameHop<AdmobAdsManager>::Step;

  AdmobCourier(const AdEventLog& log, const sdk::FrameThread& frame_thread, sdk::AdmobSdk& admob,
               engine::Ref<AdmobAdsManager> manager);

  // A debug line through the ad layer's switch.
  void line(const std::string& text) const;
  // A debug error line that the switch does not silence.
  void error_line(const std::string& text) const;
  // A debug line and an analytics event of the same text.
  void event(const std::string& text) const;
  // An ad event by its analytics name.
  void event(AdmobEvents event) const;
  // Runs `step` on the manager in the next frame update; when the manager is gone
  // by then the step is skipped with a warning line naming `what`.
  void later(std::string what, Step step) const;

 private:
  const AdEventLog& log_;
  const sdk::FrameThread& frame_thread_;
  const std::shared_ptr<const FrameHop<AdmobAdsManager>> hop_;
};

using CourierPtr = std::shared_ptr<const AdmobCourier>;
