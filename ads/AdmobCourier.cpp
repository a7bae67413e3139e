/*
 * Writes lines and events at once on the calling thread, and passes manager work to AdMob's next
 * frame update as named steps. The log, frame thread and AdMob references are not owned, so they
 * must outlive the handlers that share a courier.
 */
#include "ads/AdmobCourier.h"

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "ads/Logging.h"
#include "platform/engine/world.h"
#include "platform/sdk/admob_sdk.h"
#include "platform/sdk/frame_thread.h"

AdmobCourier::AdmobCourier(const AdEventLog& log, const sdk::FrameThread& frame_thread, sdk::AdmobSdk& admob,
                           engine::Ref<AdmobAdsManager> manager)
    : log_(log), frame_thread_(frame_thread), admob_(admob), manager_(std::move(manager)) {}

void AdmobCourier::line(const std::string& text) const { Logging::Log(log_, text); }

void AdmobCourier::error_line(const std::string& text) const { frame_thread_.log(engine::LogLevel::error, text); }

void AdmobCourier::event(const std::string& text) const { Admob_LogHelper::LogGAEvent(log_, text); }

void AdmobCourier::event(AdmobEvents event) const { Admob_LogHelper::LogSender(log_, event); }

void AdmobCourier::later(std::string what, Step step) const {
  // Capturing self keeps the courier and its manager handle alive until the step runs. The handle
  // is resolved only then; if the world is gone too, the step is dropped without a warning.
  admob_.run_in_next_frame([self = shared_from_this(), what = std::move(what), step = std::move(step)] {
    if (AdmobAdsManager* manager = self->manager_.get()) {
      manager->world().guarded(manager, what.c_str(), [&] { step(*manager); });
      return;
    }
    if (engine::World* world = self->manager_.world())
      world->log().warning("Ad step " + what + " skipped: the ad manager is gone");
  });
}
