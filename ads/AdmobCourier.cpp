/*
 * Splits each ad notification into text logged at once on the calling thread and a manager step
 * queued for the next frame.
 */
#include "ads/AdmobCourier.h"

#include "ads/Admob_LogHelper.h"
#include "ads/Logging.h"
#include "platform/sdk/admob_sdk.h"
#include "platform/sdk/frame_thread.h"

AdmobCourier::AdmobCourier(const AdEventLog& log, const sdk::FrameThread& frame_thread, sdk::AdmobSdk& admob,
                           engine::Ref<AdmobAdsManager> manager)
    : log_(log),
      frame_thread_(frame_thread),
      hop_(std::make_shared<const FrameHop<AdmobAdsManager>>(
          [&admob](std::function<void()> action) { admob.run_in_next_frame(std::move(action)); },
          std::move(manager))) {}

void AdmobCourier::line(const std::string& text) const { Logging::Log(log_, text); }

void AdmobCourier::error_line(const std::string& text) const { frame_thread_.log(engine::LogLevel::error, text); }

void AdmobCourier::event(const std::string& text) const { Admob_LogHelper::LogGAEvent(log_, text); }

void AdmobCourier::event(AdmobEvents event) const { Admob_LogHelper::LogSender(log_, event); }

void AdmobCourier::later(std::string what, Step step) const {
  // Built before `what` is moved on the next line, since a moved-from string can no longer supply
  // the name.
  std::string gone_line = "Ad step " + what + " skipped: the ad manager is gone";
  hop_->later(std::move(what), std::move(gone_line), std::move(step));
}
