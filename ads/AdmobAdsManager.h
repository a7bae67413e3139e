// The game's ad provider: starts the AdMob and Vexa networks once the player's
// consent is settled (ads/ConsentGate.h) and moves each ad format between its
// sources as the networks report. Interstitials and rewarded
// videos come from AdMob first and from Vexa while AdMob fails to show them (a
// rewarded video also while AdMob has none to fill the request); the
// rewarded interstitial comes from AdMob only; each of the three banners tries
// its medium price tier and falls back to its low tier for the rest of the run.
//
// AdMob reports on its own callback thread. There the manager only writes log
// lines and subscribes to a loaded ad; every change of state, every reward and
// every follow-up request runs in the next frame update, on the frame thread.
// Vexa reports on the frame thread and is handled where it reports.
#pragma once

#include <memory>
#include <string>

#include "ads/ADMobID.h"
#include "ads/AdmobCourier.h"
#include "ads/AdmobEvents.h"
#include "ads/FallbackHook.h"
#include "ads/Handler.h"
#include "platform/sdk/admob_sdk.h"
#include "platform/sdk/vexa_sdk.h"

class AdmobAdsManager : public Handler,
                        public sdk::VexaInitListener,
                        public sdk::VexaLoadListener,
                        public sdk::VexaShowListener {
 public:
  // Which source serves each format and how far each banner is, one set for
  // each world; in every pair exactly one member is true.
  struct Sources {
    bool Interstitial_HighEcpm = true;
    bool VexaAds = false;
    bool RewardVideo_High_Ecpm = true;
    bool VexaRewarded = false;
    bool isSmallBannerLoadedFirst = false;
    bool isSmallBannerLoadedSecond = false;
    bool isMediumBannerLoaded = false;
    bool FirstBanner_Medium_Ecpm = true;
    bool FirstBanner_Low_Ecpm = false;
    bool SecondBanner_Medium_Ecpm = true;
    bool SecondBanner_Low_Ecpm = false;
    bool MediumBanner_Medium_Ecpm = true;
    bool MediumBanner_Low_Ecpm = false;
  };
  static Sources& sources(engine::World& world);

  ScreenAnchor banner1 = ScreenAnchor::BottomLeft;
  ScreenAnchor banner2 = ScreenAnchor::BottomRight;
  ADMobID AndroidAdmob_ID;
  ADMobID IosAndroid_ID;  // kept with the scene; the desktop game uses the other two
  ADMobID TestAdmob_ID;
  ADMobID ADMOB_ID;  // the record in use, chosen at creation

  void on_created() override;
  void on_started() override;

  bool IsInterstitialAdReady() override;
  void ShowInterstitialAd() override;
  void LoadInterstitialAd() override;
  bool IsSmallFirstBannerReady() override;
  void Load_SmallBanner1() override;
  void Show_SmallBanner1() override;
  void Hide_SmallBanner1Event() override;
  bool IsSecondBannerReady() override;
  void Load_SmallBanner2() override;
  void Show_SmallBanner2() override;
  void Hide_SmallBanner2Event() override;
  bool IsMediumBannerReady() override;
  void LoadMediumBanner() override;
  void ShowMediumBanner(ScreenAnchor pos) override;
  void HideMediumBannerEvent() override;
  bool IsRewardedAdReady() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(RewardUserDelegate reward) override;
  void LoadRewardedInterstitial() override;
  void ShowRewardedInterstitialAd(RewardUserDelegate reward) override;
  bool IsRewardedInterstitialAdReady() override;

  // A load operation of a manager kept on a fallback hook. Each hook keeps one
  // load, and the load is part of the registration's type, so a registration
  // fits its own hook only.
  template <void (AdmobAdsManager::*Load)()>
  struct HookCall {
    static constexpr void (AdmobAdsManager::*operation)() = Load;
    engine::Ref<AdmobAdsManager> target;
    bool operator==(const HookCall&) const = default;
  };
  using InterstitialVexa = HookCall<&AdmobAdsManager::LoadInterstitialAd>;
  using RewardVideoVexa = HookCall<&AdmobAdsManager::LoadRewardedVideo>;
  using SmallFirstBannerLow = HookCall<&AdmobAdsManager::Load_SmallBanner1>;
  using SmallBannr2ndLowEcmp = HookCall<&AdmobAdsManager::Load_SmallBanner2>;
  using MediumBannerLowECPM = HookCall<&AdmobAdsManager::LoadMediumBanner>;

  // Button action: shows the first small banner.
  void ShowBanner();

  void on_vexa_initialized() override;
  void on_vexa_initialize_failed(sdk::VexaInitError error, const std::string& message) override;
  void on_vexa_loaded(const std::string& placement) override;
  void on_vexa_load_failed(const std::string& placement, sdk::VexaLoadError error, const std::string& message) override;
  void on_vexa_show_failed(const std::string& placement, sdk::VexaShowError error, const std::string& message) override;
  void on_vexa_show_started(const std::string& placement) override;
  void on_vexa_show_clicked(const std::string& placement) override;
  void on_vexa_show_completed(const std::string& placement, sdk::VexaCompletion completion) override;

 private:
  enum class RewardSource { admob, vexa };
  // A reward callback waiting for the ad it was given for; each is paid at most
  // once and only by the source it was stored for.
  struct PendingReward {
    RewardUserDelegate callback;
    RewardSource source = RewardSource::admob;
  };
  struct Pending {
    PendingReward NotifyReward;            // the rewarded video's, from either network
    RewardUserDelegate NotifyRewardInt;    // the rewarded interstitial's
    FallbackHook<InterstitialVexa> Int_Vexa;
    FallbackHook<RewardVideoVexa> RewardVideo_Vexa;
    FallbackHook<SmallFirstBannerLow> First_Small_Banner_Low_Ecpm;
    FallbackHook<SmallBannr2ndLowEcmp> Second_Small_banner_Low_Ecpm;
    FallbackHook<MediumBannerLowECPM> MediumbannerLowEcpm;
  };
  static Pending& pending(engine::World& world);

  enum class Status { rAd, riAd, iAd, smallBanner, small2ndBanner, mediumBanner };
  // The one place that reaches the provider's loading statuses.
  AdsLoadingStatus& status(Status which);

  // --- start-up and shared steps (AdmobAdsManager.cpp) ---
  void StartNetworks();
  void InitAdmob();
  void InitializeAds();
  void MediationAdapterConsent(const std::string& AdapterClassname);
  void RequestStartupLoads();
  bool LoadAllowed(bool ready, Status which);
  sdk::AdmobSdk& admob();
  sdk::VexaSdk& vexa();
  CourierPtr courier();
  // This manager's registration for the hook of `Call`.
  template <class Call>
  Call call() {
    return Call{self<AdmobAdsManager>()};
  }
  // Runs, once each, the loads the hook held, on the managers they were asked of.
  template <class Call>
  void Fire(FallbackHook<Call>& hook, const char* what) {
    for (const Call& registration : hook.take()) RunHookCall(registration.target, Call::operation, what);
  }
  void RunHookCall(const engine::Ref<AdmobAdsManager>& target, void (AdmobAdsManager::*operation)(),
                   const char* what);
  void LogSender(AdmobEvents event);
  void LogGAEvent(const std::string& text);
  void Log(const std::string& text);

  // --- the second network (AdmobVexa.cpp) ---
  // A Vexa placement ready to show once more: Vexa stays its source (`to_vexa`)
  // after a load, AdMob takes it back after a failed show. True for the
  // rewarded placement.
  bool SetVexaSource(const std::string& placement, bool to_vexa);

  // --- interstitial (AdmobInterstitial.cpp) ---
  static void BindIntersititialHighEcpmEvents(const CourierPtr& courier, sdk::FullScreenEvents& events);
  void InterstitialLoadFailed();
  void InterstitialImpression();
  void InterstitialOpened();
  void InterstitialClosed();
  void InterstitialFailedToShow();

  // --- rewarded video and rewarded interstitial (AdmobRewarded.cpp) ---
  static void BindRewardedEvents_H_Ecpm(const CourierPtr& courier, sdk::FullScreenEvents& events);
  static void RegisterEventHandlers(const CourierPtr& courier, sdk::FullScreenEvents& events);
  void RewardedLoadFailed();
  void RewardedImpression();
  void RewardedOpened();
  void RewardedClosed();
  void RewardedFailedToShow();
  void RewardedInterstitialLoadFailed();
  void RewardedInterstitialOpened();
  void RewardedInterstitialClosed();
  void RewardedInterstitialFailedToShow();
  void PayReward(RewardSource source);
  bool IsAdmobRewardedReady();
  // Vexa's rewarded placement, asked for at most once at a time.
  void LoadVexaRewarded();
  void ShowVexaRewarded(RewardUserDelegate reward);

  // --- banners (AdmobBanners.cpp) ---
  enum class Banner { first, second, medium };
  enum class Tier { medium, low };
  struct BannerNote;   // what a banner says at one step
  struct BannerKind;   // what sets one banner apart from the others
  struct BannerParts;  // everything one banner keeps, and its kind
  static const BannerKind& kind_of(Banner which);
  BannerParts banner(Banner which);
  void Note(const BannerNote& note);
  void LoadBanner(Banner which);
  static void BindBanner(const CourierPtr& courier, Banner which, Tier tier,
                         const std::shared_ptr<sdk::BannerView>& view);
  static void BindFullScreenReports(const CourierPtr& courier, Tier tier, sdk::BannerEvents& events);
  void BannerLoaded(Banner which, Tier tier);
  void BannerFailed(Banner which, Tier tier);
  void ShowSmallBanner(Banner which);
  void HideSmallBanner(Banner which);
  void MediumBannerOpened(Tier tier);
  void MediumBannerClosed(Tier tier);
  // What a banner does with its own low-tier fallback hook, whichever that is:
  // `Hook` names the hook among the pending ones.
  struct LowTierHook {
    void (AdmobAdsManager::*wait)();                       // registers the banner's load
    void (AdmobAdsManager::*stop_waiting)();               // takes one registration out
    void (AdmobAdsManager::*fall_back)(const char* what);  // the medium tier failed
  };
  template <auto Hook>
  static constexpr LowTierHook low_tier_hook() {
    return {&AdmobAdsManager::WaitOnLowTier<Hook>, &AdmobAdsManager::StopWaitingOnLowTier<Hook>,
            &AdmobAdsManager::FallBackToLowTier<Hook>};
  }
  template <auto Hook>
  void WaitOnLowTier();
  template <auto Hook>
  void StopWaitingOnLowTier();
  template <auto Hook>
  void FallBackToLowTier(const char* what);

  bool isAdmobInitialized = false;
  std::shared_ptr<sdk::InterstitialAd> Interstitial_High_Ecpm;
  std::shared_ptr<sdk::BannerView> SmallBanner_L_Low_ECPM;
  std::shared_ptr<sdk::BannerView> SmallBanner_L_Medium_Ecpm;
  std::shared_ptr<sdk::BannerView> SmallBanner_R_Low_ECPM;
  std::shared_ptr<sdk::BannerView> SmallBanner_R_Medium_Ecpm;
  std::shared_ptr<sdk::BannerView> MediumBannerMediumEcpm;
  std::shared_ptr<sdk::BannerView> MediumBannerLowEcpm;
  std::shared_ptr<sdk::RewardedAd> rewardBasedVideo;
  std::shared_ptr<sdk::RewardedInterstitialAd> rewardedInterstitialAd;
  bool rewardedInterstitialHighECPMLoaded = false;
  bool vexaRewardedReady = false;    // Vexa said its rewarded placement loaded, and it has not been shown since
  bool vexaRewardedLoading = false;
};
