// What the Vexa network reports about the two placements it serves as the
// second source: a load (failed or not) makes Vexa the source, a show that ends
// or fails hands the format back to AdMob. Vexa reports on the frame thread.
#include "ads/AdmobAdsManager.h"
#include "ads/InterstitialPace.h"
#include "platform/engine/world.h"
#include "platform/sdk/listener_ref.h"

namespace {
constexpr const char* kCompletedLine = "Ad_completed";
}  // namespace

bool AdmobAdsManager::SetVexaSource(const std::string& placement, bool to_vexa) {
  Sources& source = sources(world());
  const bool interstitial = placement == ADMOB_ID.Vexa_Interstitial_ID;
  const bool rewarded = placement == ADMOB_ID.Vexa_RewardedVideo;
  if (interstitial) {
    status(Status::iAd) = AdsLoadingStatus::Loaded;
    source.VexaAds = to_vexa;
    source.Interstitial_HighEcpm = !to_vexa;
  }
  if (rewarded) {
    status(Status::rAd) = AdsLoadingStatus::Loaded;
    source.RewardVideo_High_Ecpm = !to_vexa;
    source.VexaRewarded = to_vexa;
  }
  return rewarded;
}

void AdmobAdsManager::on_vexa_loaded(const std::string& placement) {
  world().log().info("Enter1");
  if (SetVexaSource(placement, true)) {
    vexaRewardedLoading = false;
    vexaRewardedReady = true;
  }
}

// A failed load is taken like a loaded one: Vexa stays the source, and a show
// that then fails hands the format back to AdMob.
void AdmobAdsManager::on_vexa_load_failed(const std::string& placement, sdk::VexaLoadError error,
                                          const std::string& message) {
  world().log().warning("Error loading Ad Unit: " + placement + " - " + sdk::vexa_error_name(error) + " - " + message);
  if (!SetVexaSource(placement, true)) return;
  vexaRewardedLoading = false;
  world().log().info("Ad_Failed");
}

void AdmobAdsManager::on_vexa_show_failed(const std::string& placement, sdk::VexaShowError error,
                                          const std::string& message) {
  world().log().warning("Error showing Ad Unit " + placement + ": " + sdk::vexa_error_name(error) + " - " + message);
  if (!SetVexaSource(placement, false)) return;
  vexaRewardedReady = false;
  if (pending(world()).NotifyReward.source == RewardSource::vexa) pending(world()).NotifyReward = {};
}

void AdmobAdsManager::on_vexa_show_started(const std::string& placement) {
  if (placement == ADMOB_ID.Vexa_Interstitial_ID) interstitial_pace::interstitial_shown(world());
}

void AdmobAdsManager::on_vexa_show_clicked(const std::string&) {}

// Only a rewarded ad watched to its end pays; a skipped one also lets its
// reward go, so no later completion can pay it. Either way the spent ad is
// replaced, so the next request finds one.
void AdmobAdsManager::on_vexa_show_completed(const std::string& placement, sdk::VexaCompletion completion) {
  Sources& source = sources(world());
  if (placement == ADMOB_ID.Vexa_Interstitial_ID) {
    status(Status::iAd) = AdsLoadingStatus::NotLoaded;
    source.Interstitial_HighEcpm = true;
    source.VexaAds = false;
    world().log().info(kCompletedLine);
  }
  if (placement != ADMOB_ID.Vexa_RewardedVideo) return;
  source.RewardVideo_High_Ecpm = true;
  source.VexaRewarded = false;
  if (completion == sdk::VexaCompletion::completed) {
    world().log().info("Vexa Ads Rewarded Ad Completed");
    PayReward(RewardSource::vexa);
    world().log().info(kCompletedLine);
  } else if (pending(world()).NotifyReward.source == RewardSource::vexa) {
    pending(world()).NotifyReward = {};
  }
  LoadVexaRewarded();
}
