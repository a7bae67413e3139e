/*
 * Resolves a world's ad log, filling in its SDK pointer on first use; the writers dereference that
 * pointer, so of() has to run before them.
 */
#include "ads/AdEventLog.h"

#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"

AdEventLog& AdEventLog::of(engine::World& world) {
  AdEventLog& log = world.registry().get<AdEventLog>();
  if (!log.sdks_) log.sdks_ = &world.service<sdk::AdSdks>();
  return log;
}

void AdEventLog::debug_line(const std::string& text) const { sdks_->frame_thread().log(engine::LogLevel::info, text); }

void AdEventLog::analytics_event(const std::string& name) const { sdks_->analytics().log_event(name); }
