#include "ads/appOpenManager.h"

#include <algorithm>
#include <cmath>

#include "ads/ConsentGate.h"
#include "ads/FrameHop.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"

namespace {

// A load that failed is tried again after 10 s, then after twice as long each
// time it fails again, but never after more than 10 minutes.
constexpr double kFirstRetrySeconds = 10;
constexpr double kLongestRetrySeconds = 600;

double retry_seconds(int failed_loads) {
  return std::min(kLongestRetrySeconds, kFirstRetrySeconds * std::pow(2.0, failed_loads - 1));
}

// The hop that the handlers on the network's callback thread share; the
// reports go straight to the frame thread.
std::shared_ptr<const FrameHop<appOpenManager>> frame_hop(appOpenManager& manager) {
  const sdk::FrameThread& frame_thread = manager.world().service<sdk::AdSdks>().frame_thread();
  return std::make_shared<const FrameHop<appOpenManager>>(
      [&frame_thread](std::function<void()> action) { frame_thread.post(std::move(action)); },
      manager.self<appOpenManager>());
}

// From any thread: `handle` runs on the frame thread at the next frame, on the
// manager if it is still there.
void post(const std::shared_ptr<const FrameHop<appOpenManager>>& hop, FrameHop<appOpenManager>::Step handle) {
  hop->later("App open ad report", "App open ad report skipped: its manager is gone", std::move(handle));
}

}  // namespace

void appOpenManager::on_started() {
  // A later copy goes at once, before it asks the network for anything.
  if (!engine::keep_first_instance<appOpenManager, AppOpenRequest>(*this)) return;
  if (TestAds) Admob_App_Open = kTestUnit;
  ConsentGate::of(world()).when_open(*this, &appOpenManager::LoadAd, "LoadAd");
}

void appOpenManager::showAppOpen() { ShowAdIfAvailable(); }

void appOpenManager::LoadAd() {
  world().log().info("load");
  world().service<sdk::AdSdks>().admob().load_app_open(
      Admob_App_Open, sdk::AdRequest{}, [hop = frame_hop(*this)](const sdk::LoadResult<sdk::AppOpenAd>& result) {
    post(hop, [result](appOpenManager& manager) {
      if (result.ad)
        manager.OnAdLoaded(result.ad);
      else
        manager.OnLoadFailed(result.error.value_or(sdk::AdError{}));
    });
  });
}

void appOpenManager::OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> loaded) {
  ad = std::move(loaded);
  failedLoads = 0;
  world().log().info("App open ad loaded");
  loadTime = utc_now();
}

// Without a new try, one load without fill at start-up would leave the run
// without an app-open ad to its end.
void appOpenManager::OnLoadFailed(const sdk::AdError& error) {
  const double wait = retry_seconds(++failedLoads);
  world().log().info("App open ad failed to load (" + error.text() + "); trying again in " +
                     std::to_string(std::lround(wait)) + " s");
  call_after(wait, [this] { LoadAd(); });
}

bool appOpenManager::IsAdAvailable() const {
  return ad && utc_now() - loadTime < kAvailableFor;
}

void appOpenManager::ShowAdIfAvailable() {
  world().log().info("show");
  if (!IsAdAvailable() || isShowingAd) return;
  RegisterEventHandlers(ad);
  ad->show();
}

void appOpenManager::RegisterEventHandlers(const std::shared_ptr<sdk::AppOpenAd>& shown) {
  auto hop = frame_hop(*this);
  sdk::FullScreenEvents& events = shown->events();
  events.impression_recorded.subscribe([hop] { post(hop, [](appOpenManager& m) { m.OnImpression(); }); });
  events.full_screen_closed.subscribe([hop] { post(hop, [](appOpenManager& m) { m.OnClosed(); }); });
  events.full_screen_failed.subscribe(
      [hop](const sdk::AdError&) { post(hop, [](appOpenManager& m) { m.OnShowFailed(); }); });
}

void appOpenManager::OnImpression() {
  world().log().info("Displayed app open ad");
  isShowingAd = true;
  world().log().info("Recorded ad impression");
}

void appOpenManager::OnClosed() {
  world().log().info("Closed app open ad");
  ad.reset();
  isShowingAd = false;
  LoadAd();
}

void appOpenManager::OnShowFailed() {
  ad.reset();
  LoadAd();
}
