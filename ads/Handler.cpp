/*
 * Holds the parts of the ad contract that do not depend on a network. Ad statuses live in the
 * world's registry, so they belong to the world and not to one Handler. The rewarded calls choose
 * between two formats using the readiness checks and the turn kept in `a`, while ShowInt hands its
 * work to the overlay's LoadingAds.
 */
#include "ads/Handler.h"

#include "ads/LoadingAds.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

Handler* Handler::active(const engine::World& world) { return world.find_first_live<Handler>(); }

Handler::AdStatuses& Handler::statuses(engine::World& world) { return world.registry().get<AdStatuses>(); }

AdsLoadingStatus& Handler::rAdStatus(engine::World& world) { return statuses(world).rAdStatus; }
AdsLoadingStatus& Handler::riAdStatus(engine::World& world) { return statuses(world).riAdStatus; }
AdsLoadingStatus& Handler::iAdStatus(engine::World& world) { return statuses(world).iAdStatus; }
AdsLoadingStatus& Handler::smallBannerStatus(engine::World& world) { return statuses(world).smallBannerStatus; }
AdsLoadingStatus& Handler::small2ndBannerStatus(engine::World& world) { return statuses(world).small2ndBannerStatus; }
AdsLoadingStatus& Handler::mediumBannerStatus(engine::World& world) { return statuses(world).mediumBannerStatus; }

void Handler::ShowInt(AfterLoading afterLoading, bool IsTimeScaled) {
  engine::GameObject* overlay = Loading.get();
  if (!overlay) return;
  auto* loading = overlay->get<LoadingAds>();
  if (!loading) return;
  // Both settings go in before set_active, because enabling the overlay is what starts its
  // sequence. The early returns above drop afterLoading without running it.
  loading->IsTimeScaled = IsTimeScaled;
  LoadingAds::Notify(world()) = std::move(afterLoading);
  overlay->set_active(true);
}

void Handler::ShowRewardedAdsBoth(RewardUserDelegate reward) {
  const bool video = IsRewardedAdReady();
  const bool rewardedInterstitial = IsRewardedInterstitialAdReady();
  const bool videoTurn = a == 0;
  // Equal readiness falls back to the turn; otherwise the ready format wins. With only the
  // interstitial ready and a == 0, showVideo is false and a stays 0, so the video keeps its turn.
  const bool showVideo = video == rewardedInterstitial ? videoTurn : video;
  if (showVideo) {
    ShowRewardedVideo(std::move(reward));
    a = 1;
  } else {
    ShowRewardedInterstitialAd(std::move(reward));
    a = 0;
  }
}

bool Handler::IsRewardedRequestReady() { return IsRewardedAdReady() || IsRewardedInterstitialAdReady(); }

void Handler::ShowRewardVideo() {
  ShowRewardedAdsBoth(RewardUserDelegate::bind(*this, &Handler::GiveReward, "GiveReward"));
}

void Handler::GiveReward() { world().log().info("RewardGiven"); }
