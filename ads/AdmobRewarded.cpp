// The two rewarded formats. The rewarded video comes from AdMob, or from Vexa
// after an AdMob one failed to show or when AdMob has none loaded, and pays
// when the AdMob ad opens or when the Vexa ad was watched to its end. The
// rewarded interstitial comes from AdMob only and pays when it closes. Each keeps its own reward callback, paid at
// most once, and only by the network it was given for.
#include <sstream>
#include <utility>

#include "ads/AdmobAdsManager.h"
#include "platform/sdk/listener_ref.h"

namespace {
std::string amount_text(double amount) {
  std::ostringstream out;
  out << amount;
  return out.str();
}
}  // namespace

bool AdmobAdsManager::IsRewardedAdReady() { return IsAdmobRewardedReady() || vexaRewardedReady; }

bool AdmobAdsManager::IsAdmobRewardedReady() { return rewardBasedVideo && rewardBasedVideo->can_show(); }

void AdmobAdsManager::LoadVexaRewarded() {
  if (vexaRewardedReady || vexaRewardedLoading) return;
  vexaRewardedLoading = true;
  vexa().load(ADMOB_ID.Vexa_RewardedVideo, sdk::ListenerRef<sdk::VexaLoadListener>(*this));
}

void AdmobAdsManager::LoadRewardedVideo() {
  if (!LoadAllowed(IsRewardedAdReady(), Status::rAd)) return;
  const Sources& source = sources(world());
  if (source.RewardVideo_High_Ecpm) {
    pending(world()).RewardVideo_Vexa.add(call<RewardVideoVexa>());
    LogSender(AdmobEvents::LoadRewardedVideo_High_Ecpm);
    status(Status::rAd) = AdsLoadingStatus::Loading;
    admob().load_rewarded(ADMOB_ID.RewardedVideo, sdk::AdRequest{},
                          [c = courier()](const sdk::LoadResult<sdk::RewardedAd>& result) {
                            if (result.error) {
                              c->line("Rewarded ad failed to load an ad with error : " + result.error->text());
                              return c->later("RewardedLoadFailed", &AdmobAdsManager::RewardedLoadFailed);
                            }
                            if (!result.ad) {
                              c->line("Unexpected error: Rewarded load event fired with null ad and null error.");
                              return c->later("RewardedLoadFailed", &AdmobAdsManager::RewardedLoadFailed);
                            }
                            c->line("Rewarded ad loaded with response : " + result.ad->response_info().text());
                            BindRewardedEvents_H_Ecpm(c, result.ad->events());
                            c->later("rewardBasedVideo", [ad = result.ad](AdmobAdsManager& m) { m.rewardBasedVideo = ad; });
                          });
  } else if (source.VexaRewarded) {
    LoadVexaRewarded();
  }
}

void AdmobAdsManager::BindRewardedEvents_H_Ecpm(const CourierPtr& c, sdk::FullScreenEvents& events) {
  events.impression_recorded.subscribe([c] {
    c->line("Rewarded ad recorded an impression.");
    c->later("RewardedImpression", &AdmobAdsManager::RewardedImpression);
  });
  events.clicked.subscribe([c] { c->line("Rewarded ad was clicked."); });
  events.full_screen_opened.subscribe([c] {
    c->line("Rewarded ad full screen content opened.");
    c->later("RewardedOpened", &AdmobAdsManager::RewardedOpened);
  });
  events.full_screen_closed.subscribe([c] {
    c->line("Rewarded ad full screen content closed.");
    c->later("RewardedClosed", &AdmobAdsManager::RewardedClosed);
  });
  events.full_screen_failed.subscribe([c](const sdk::AdError& error) {
    c->line("Rewarded ad failed to open full screen content with error : " + error.text());
    c->later("RewardedFailedToShow", &AdmobAdsManager::RewardedFailedToShow);
  });
}

// The request is over: the next rewarded request may load again. AdMob has
// nothing to show, so Vexa is asked for one to stand in.
void AdmobAdsManager::RewardedLoadFailed() {
  if (status(Status::rAd) == AdsLoadingStatus::Loading) status(Status::rAd) = AdsLoadingStatus::NotLoaded;
  pending(world()).RewardVideo_Vexa.remove(call<RewardVideoVexa>());
  LoadVexaRewarded();
}

void AdmobAdsManager::RewardedImpression() {
  Sources& source = sources(world());
  if (!source.RewardVideo_High_Ecpm) return;
  pending(world()).RewardVideo_Vexa.remove(call<RewardVideoVexa>());
  status(Status::rAd) = AdsLoadingStatus::Loaded;
  source.RewardVideo_High_Ecpm = true;
  source.VexaRewarded = false;
  LogSender(AdmobEvents::RewardedVideo_Loaded_High_Ecpm);
}

// The reward is due as soon as the ad is on screen, watched to the end or not.
void AdmobAdsManager::RewardedOpened() {
  if (!sources(world()).RewardVideo_High_Ecpm) return;
  pending(world()).RewardVideo_Vexa.remove(call<RewardVideoVexa>());
  status(Status::rAd) = AdsLoadingStatus::NotLoaded;
  PayReward(RewardSource::admob);
  LogSender(AdmobEvents::RewardedVideo_Displayed_High_Ecpm);
}

void AdmobAdsManager::RewardedClosed() {
  if (!sources(world()).RewardVideo_High_Ecpm) return;
  pending(world()).RewardVideo_Vexa.remove(call<RewardVideoVexa>());
  status(Status::rAd) = AdsLoadingStatus::NotLoaded;
  Log("QX >> Admob:rad:Closed_H_Ecpm");
  LogSender(AdmobEvents::RewardedVideo_Closed_High_Ecpm);
  LoadRewardedVideo();
}

// The reward of the failed show is dropped; the loads that waited on AdMob run
// again on Vexa.
void AdmobAdsManager::RewardedFailedToShow() {
  Sources& source = sources(world());
  if (!source.RewardVideo_High_Ecpm) return;
  status(Status::rAd) = AdsLoadingStatus::NoInventory;
  LogSender(AdmobEvents::RewardedVideo_NoInventory_High_Ecpm);
  // Fire runs LoadRewardedVideo, which picks its network from these flags, so they change first.
  source.RewardVideo_High_Ecpm = false;
  source.VexaRewarded = true;
  // Dropped before the hook fires, so the Vexa load starts with no reward waiting; the next
  // ShowRewardedVideo brings its own.
  pending(world()).NotifyReward = {};
  Fire(pending(world()).RewardVideo_Vexa, "LoadRewardedVideo");
}

// Pays the stored reward if it belongs to the reporting network. On a mismatch the reward stays
// stored: with one given for Vexa, a call with RewardSource::admob returns without touching it.
void AdmobAdsManager::PayReward(RewardSource source) {
  PendingReward& reward = pending(world()).NotifyReward;
  if (!reward.callback || reward.source != source) return;
  // The slot is emptied before the callback runs. The callback may call ShowRewardedVideo and
  // store a new reward, which a reset after the call would wipe, and a repeated event can't pay
  // twice. The explicit reset also means that nothing depends on what the move leaves behind.
  const RewardUserDelegate callback = std::move(reward.callback);
  reward = {};
  callback();
}

// Nothing ready asks for the next ad, so a later request can pay. A loaded Vexa
// ad stands in for AdMob when AdMob has none, as after a failed show.
void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
  const Sources& source = sources(world());
  if (source.VexaRewarded || (!IsAdmobRewardedReady() && vexaRewardedReady)) {
    ShowVexaRewarded(std::move(reward));
    return;
  }
  LogSender(AdmobEvents::ShowRewardedVideo_High_Ecpm);
  if (!IsAdmobRewardedReady()) {
    LoadRewardedVideo();
    return;
  }
  pending(world()).NotifyReward = {std::move(reward), RewardSource::admob};
  LogSender(AdmobEvents::RewardedVideo_WillDisplay_High_Ecpm);
  rewardBasedVideo->show([c = courier()](const sdk::RewardRecord& record) {
    c->line("Rewarded ad granted a reward: " + amount_text(record.amount) + " " + record.type);
  });
}

void AdmobAdsManager::ShowVexaRewarded(RewardUserDelegate reward) {
  if (!vexaRewardedReady) {
    LoadVexaRewarded();
    return;
  }
  vexaRewardedReady = false;
  pending(world()).NotifyReward = {std::move(reward), RewardSource::vexa};
  vexa().show(ADMOB_ID.Vexa_RewardedVideo, sdk::ListenerRef<sdk::VexaShowListener>(*this));
}

// The flag goes false at a close or a failed show while the pointer still holds the spent ad, so
// the pointer alone doesn't prove readiness.
bool AdmobAdsManager::IsRewardedInterstitialAdReady() {
  return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

// This format has no second network, so it uses neither source flags nor a hook; a failed show
// simply asks AdMob again.
void AdmobAdsManager::LoadRewardedInterstitial() {
  if (!LoadAllowed(IsRewardedInterstitialAdReady(), Status::riAd)) return;
  LogSender(AdmobEvents::LoadRewardedInterstitialAd_H_ECPM);
  status(Status::riAd) = AdsLoadingStatus::Loading;
  admob().load_rewarded_interstitial(
      ADMOB_ID.RewardedInt, sdk::AdRequest{}, [c = courier()](const sdk::LoadResult<sdk::RewardedInterstitialAd>& result) {
        if (result.error) {
          c->line("Rewarded interstitial ad failed to load an ad with error : " + result.error->text());
          return c->later("RewardedInterstitialLoadFailed", &AdmobAdsManager::RewardedInterstitialLoadFailed);
        }
        if (!result.ad) {
          c->line("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
          return c->later("RewardedInterstitialLoadFailed", &AdmobAdsManager::RewardedInterstitialLoadFailed);
        }
        c->line("Rewarded interstitial ad loaded with response : " + result.ad->response_info().text());
        RegisterEventHandlers(c, result.ad->events());
        // Ad and flag change in one step, so this load doesn't raise the flag while the old ad is
        // still stored.
        c->later("rewardedInterstitialAd", [ad = result.ad](AdmobAdsManager& m) {
          m.rewardedInterstitialAd = ad;
          m.rewardedInterstitialHighECPMLoaded = true;
        });
      });
}

void AdmobAdsManager::RegisterEventHandlers(const CourierPtr& c, sdk::FullScreenEvents& events) {
  events.impression_recorded.subscribe([c] { c->line("Rewarded interstitial ad recorded an impression."); });
  events.clicked.subscribe([c] { c->line("Rewarded interstitial ad was clicked."); });
  events.full_screen_opened.subscribe([c] {
    c->line("Rewarded interstitial ad has presented.");
    c->later("RewardedInterstitialOpened", &AdmobAdsManager::RewardedInterstitialOpened);
  });
  events.full_screen_closed.subscribe([c] {
    c->line("Rewarded interstitial ad has dismissed presentation.");
    c->later("RewardedInterstitialClosed", &AdmobAdsManager::RewardedInterstitialClosed);
  });
  events.full_screen_failed.subscribe([c](const sdk::AdError&) {
    c->later("RewardedInterstitialFailedToShow", &AdmobAdsManager::RewardedInterstitialFailedToShow);
  });
}

void AdmobAdsManager::RewardedInterstitialLoadFailed() {
  if (status(Status::riAd) == AdsLoadingStatus::Loading) status(Status::riAd) = AdsLoadingStatus::NotLoaded;
}

void AdmobAdsManager::RewardedInterstitialOpened() {
  status(Status::riAd) = AdsLoadingStatus::NotLoaded;
  LogSender(AdmobEvents::RewardedInterstitialAdDisplayed_H_ECPM);
}

// The reward is due when the ad closes, whatever the network reported.
void AdmobAdsManager::RewardedInterstitialClosed() {
  // Cleared before the callback and the reload: a callback that asks for another ad then gets a
  // load from ShowRewardedInterstitialAd, not a second show of the spent ad.
  rewardedInterstitialHighECPMLoaded = false;
  status(Status::riAd) = AdsLoadingStatus::NotLoaded;
  LogSender(AdmobEvents::RewardedInterstitialAdClosed_H_ECPM);
  // std::exchange empties the slot before the callback runs, so a second close event has nothing
  // to pay; an empty slot skips the call.
  if (const RewardUserDelegate callback = std::exchange(pending(world()).NotifyRewardInt, {})) callback();
  LoadRewardedInterstitial();
}

// The spent ad is let go and a fresh one asked for; the reward of the failed
// show is dropped.
void AdmobAdsManager::RewardedInterstitialFailedToShow() {
  rewardedInterstitialHighECPMLoaded = false;
  // Set ahead of the reload at the end, which may move the status on to Loading.
  status(Status::riAd) = AdsLoadingStatus::NotLoaded;
  Log("Admob:riad:FailedToShow:HCPM");
  pending(world()).NotifyRewardInt = {};
  LoadRewardedInterstitial();
}

void AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate reward) {
  LogSender(AdmobEvents::ShowRewardedInterstitialAd_H_ECPM);
  if (!IsRewardedInterstitialAdReady()) {
    LoadRewardedInterstitial();
    return;
  }
  pending(world()).NotifyRewardInt = std::move(reward);
  rewardedInterstitialAd->show({});
}
