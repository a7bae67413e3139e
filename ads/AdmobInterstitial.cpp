// The interstitial: from AdMob while AdMob shows it, from Vexa after an AdMob
// interstitial failed to show, back to AdMob when the Vexa one has run.
#include "ads/AdmobAdsManager.h"
#include "ads/InterstitialPace.h"
#include "platform/sdk/listener_ref.h"

// False until a load has delivered an ad, and after that as the ad itself answers.
bool AdmobAdsManager::IsInterstitialAdReady() { return Interstitial_High_Ecpm && Interstitial_High_Ecpm->can_show(); }

void AdmobAdsManager::LoadInterstitialAd() {
  if (!LoadAllowed(IsInterstitialAdReady(), Status::iAd)) return;
  const Sources& source = sources(world());
  if (source.Interstitial_HighEcpm) {
    // Registered before the request goes out, so that InterstitialFailedToShow finds this load and
    // can run it again on Vexa. A failed load, an impression, an opening or a close takes the
    // registration out again.
    pending(world()).Int_Vexa.add(call<InterstitialVexa>());
    LogSender(AdmobEvents::LoadInterstitial_High_Ecpm);
    status(Status::iAd) = AdsLoadingStatus::Loading;
    // The callback runs on the network's thread, so it captures the courier instead of `this` and
    // touches manager state only through `later`.
    admob().load_interstitial(ADMOB_ID.Intersitial, sdk::AdRequest{},
                              [c = courier()](const sdk::LoadResult<sdk::InterstitialAd>& result) {
                                if (result.error) {
                                  c->event("Interstitial ad failed to load an ad with error : " + result.error->text());
                                  return c->later("InterstitialLoadFailed", &AdmobAdsManager::InterstitialLoadFailed);
                                }
                                if (!result.ad) {
                                  c->event("Unexpected error: Interstitial load event fired with null ad and null error.");
                                  return c->later("InterstitialLoadFailed", &AdmobAdsManager::InterstitialLoadFailed);
                                }
                                c->event("Interstitial ad loaded with response : " + result.ad->response_info().text());
                                // The handlers are bound before the ad is handed over.
                                // ShowInterstitialAd can't reach the ad until the step below has
                                // run, so no show event comes before its handler.
                                BindIntersititialHighEcpmEvents(c, result.ad->events());
                                // The step holds its own copy of the ad handle, because `result`
                                // belongs to the callback and the step runs a frame later.
                                c->later("Interstitial_High_Ecpm",
                                         [ad = result.ad](AdmobAdsManager& m) { m.Interstitial_High_Ecpm = ad; });
                              });
  } else if (source.VexaAds) {
    LogGAEvent("Load_Vexa_Int");
    // Vexa answers to the manager itself: on_vexa_loaded and on_vexa_load_failed both end in
    // SetVexaSource, which sets the interstitial status to Loaded.
    vexa().load(ADMOB_ID.Vexa_Interstitial_ID, sdk::ListenerRef<sdk::VexaLoadListener>(*this));
  }
}

void AdmobAdsManager::BindIntersititialHighEcpmEvents(const CourierPtr& c, sdk::FullScreenEvents& events) {
  events.paid.subscribe([c](const sdk::AdValue& value) {
    // The value is in millionths of the currency unit and is logged unconverted: 2500 with USD
    // reads "paid 2500 USD" and means 0.0025 dollars.
    c->event("Interstitial ad paid " + std::to_string(value.value_micros) + " " + value.currency_code + ".");
  });
  events.impression_recorded.subscribe([c] {
    c->event("Interstitial ad recorded an impression.");
    c->later("InterstitialImpression", &AdmobAdsManager::InterstitialImpression);
  });
  events.clicked.subscribe([c] { c->event("Interstitial ad was clicked."); });
  events.full_screen_opened.subscribe([c] {
    c->event("Interstitial ad full screen content opened.");
    c->later("InterstitialOpened", &AdmobAdsManager::InterstitialOpened);
  });
  events.full_screen_closed.subscribe([c] {
    c->event("Interstitial ad full screen content closed.");
    c->later("InterstitialClosed", &AdmobAdsManager::InterstitialClosed);
  });
  events.full_screen_failed.subscribe([c](const sdk::AdError& error) {
    c->event("Interstitial ad failed to open full screen content with error : " + error.text());
    c->later("InterstitialFailedToShow", &AdmobAdsManager::InterstitialFailedToShow);
  });
}

// The request is over: the next game request may load again, and this one no
// longer waits on the hook.
void AdmobAdsManager::InterstitialLoadFailed() {
  // Only a status still at Loading is reset, so one that another report has set in the meantime
  // survives.
  if (status(Status::iAd) == AdsLoadingStatus::Loading) status(Status::iAd) = AdsLoadingStatus::NotLoaded;
  pending(world()).Int_Vexa.remove(call<InterstitialVexa>());
}

void AdmobAdsManager::InterstitialImpression() {
  Sources& source = sources(world());
  // This step runs a frame after the event. If the format has gone over to Vexa by then, the guard
  // keeps AdMob's late report from switching it back.
  if (!source.Interstitial_HighEcpm) return;
  status(Status::iAd) = AdsLoadingStatus::Loaded;
  LogSender(AdmobEvents::Interstitial_Loaded_High_Ecpm);
  pending(world()).Int_Vexa.remove(call<InterstitialVexa>());
  source.Interstitial_HighEcpm = true;
  source.VexaAds = false;
}

void AdmobAdsManager::InterstitialOpened() {
  // Recorded ahead of the source check, so the pacing counts this ad even if the source has
  // changed since.
  interstitial_pace::interstitial_shown(world());
  status(Status::iAd) = AdsLoadingStatus::NotLoaded;
  if (!sources(world()).Interstitial_HighEcpm) return;
  LogSender(AdmobEvents::Interstitial_Displayed_High_Ecpm);
  pending(world()).Int_Vexa.remove(call<InterstitialVexa>());
}

void AdmobAdsManager::InterstitialClosed() {
  LogSender(AdmobEvents::Interstitial_Closed_High_Ecpm);
  status(Status::iAd) = AdsLoadingStatus::NotLoaded;
  Sources& source = sources(world());
  if (!source.Interstitial_HighEcpm) return;
  // An interstitial can be shown once, so the spent ad is released here and the next show needs a
  // new load.
  if (Interstitial_High_Ecpm) Interstitial_High_Ecpm->destroy();
  pending(world()).Int_Vexa.remove(call<InterstitialVexa>());
  source.Interstitial_HighEcpm = true;
  source.VexaAds = false;
}

// Every load that waited on AdMob runs again, now on Vexa.
void AdmobAdsManager::InterstitialFailedToShow() {
  Sources& source = sources(world());
  if (!source.Interstitial_HighEcpm) return;
  status(Status::iAd) = AdsLoadingStatus::NoInventory;
  LogSender(AdmobEvents::Interstitial_NoInventory_High_Ecpm);
  // Both flags must flip before Fire. The loads it runs read them, and with the old values
  // LoadInterstitialAd would register again and ask AdMob instead of Vexa.
  source.Interstitial_HighEcpm = false;
  source.VexaAds = true;
  Fire(pending(world()).Int_Vexa, "LoadInterstitialAd");
}

void AdmobAdsManager::ShowInterstitialAd() {
  if (!isAdmobInitialized) return;
  const Sources& source = sources(world());
  if (source.Interstitial_HighEcpm) {
    // With no AdMob ad ready the call just ends: it neither starts a load nor turns to Vexa.
    if (!IsInterstitialAdReady()) return;
    LogSender(AdmobEvents::Interstitial_WillDisplay_High_Ecpm);
    Interstitial_High_Ecpm->show();
  } else if (source.VexaAds) {
    LogGAEvent("vexa_interstitial_loaded");
    // No readiness check is made on this path. If the show fails, on_vexa_show_failed makes AdMob
    // the source again.
    vexa().show(ADMOB_ID.Vexa_Interstitial_ID, sdk::ListenerRef<sdk::VexaShowListener>(*this));
  }
}
