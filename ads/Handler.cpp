#include "ads/Handler.h"

#include "ads/LoadingAds.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

Handler* Handler::active(const engine::World& world) { return world.find_first_live<Handler>(); }

void Handler::ShowInt(AfterLoading afterLoading, bool IsTimeScaled) {
  engine::GameObject* overlay = Loading.get();
  if (!overlay) return;
  auto* loading = overlay->get<LoadingAds>();
  if (!loading) return;
  loading->IsTimeScaled = IsTimeScaled;
  LoadingAds::Notify = std::move(afterLoading);
  overlay->set_active(true);
}

void Handler::ShowRewardedAdsBoth(RewardUserDelegate reward) {
  if (a == 0) {
    ShowRewardedVideo(std::move(reward));
    a = 1;
  } else {
    ShowRewardedInterstitialAd(std::move(reward));
    a = 0;
  }
}

void Handler::ShowRewardVideo() {
  ShowRewardedAdsBoth(RewardUserDelegate::bind(*this, &Handler::GiveReward, "GiveReward"));
}

void Handler::GiveReward() { world().log().info("RewardGiven"); }
