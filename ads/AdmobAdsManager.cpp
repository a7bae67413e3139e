/*
 * Brings the two ad networks up and holds the steps the manager's other operations share. Once the
 * consent gate opens, AdMob and then Vexa are initialised. AdMob's adapter report is carried by a
 * courier to a later frame step, which marks AdMob as initialized and asks for the first loads.
 * Source flags and fallback hooks sit in the world's registry, so managers of one world work on
 * the same set.
 */
#include "ads/AdmobAdsManager.h"

#include <cstdlib>

#include "ads/Admob_LogHelper.h"
#include "ads/ConsentGate.h"
#include "ads/Logging.h"
#include "platform/engine/world.h"
#include "platform/net/reachability.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/sdk/listener_ref.h"

namespace {
// The adapters whose readiness means AdMob can serve the game.
constexpr const char* kExampleAdapter = "ExampleClass";
constexpr const char* kMobileAdsAdapter = "MobileAds";
}  // namespace

AdmobAdsManager::Sources& AdmobAdsManager::sources(engine::World& world) { return world.registry().get<Sources>(); }

AdmobAdsManager::Pending& AdmobAdsManager::pending(engine::World& world) { return world.registry().get<Pending>(); }

// Returns a reference, so a holder such as a banner's parts changes the provider's own status when
// it assigns to it.
AdsLoadingStatus& AdmobAdsManager::status(Status which) {
  switch (which) {
    case Status::rAd: return rAdStatus(world());
    case Status::riAd: return riAdStatus(world());
    case Status::iAd: return iAdStatus(world());
    case Status::smallBanner: return smallBannerStatus(world());
    case Status::small2ndBanner: return small2ndBannerStatus(world());
    case Status::mediumBanner: return mediumBannerStatus(world());
  }
  std::abort();  // no Status outside the six
}

void AdmobAdsManager::on_created() {
  world().keep_across_scenes(object());
  AdEventLog::of(world()).Logs = DisableDebugLogs;
  // This copies the whole set, so a later change to the switch or to either source set leaves the
  // units in use as they are.
  ADMOB_ID = EnableTestModeAds ? TestAdmob_ID : AndroidAdmob_ID;
}

// Neither network hears of the game before the player's consent is settled.
void AdmobAdsManager::on_started() {
  ConsentGate::of(world()).when_open(*this, &AdmobAdsManager::StartNetworks, "StartNetworks");
}

void AdmobAdsManager::StartNetworks() {
  InitAdmob();
  InitializeAds();
}

void AdmobAdsManager::InitAdmob() {
  LogSender(AdmobEvents::Initializing);
  // The callback captures a courier made here on the frame thread, not the manager, because it
  // runs on AdMob's thread and must not touch manager state.
  admob().initialise([c = courier()](const sdk::AdapterStatusMap& adapters) {
    for (const auto& adapter : adapters) {
      // Each ready adapter is handled by itself: of three adapters with two ready, two Initialized
      // events and two consent steps follow.
      if (adapter.second != sdk::AdapterState::ready) continue;
      c->event(AdmobEvents::Initialized);
      c->later("MediationAdapterConsent",
               [name = adapter.first](AdmobAdsManager& m) { m.MediationAdapterConsent(name); });
    }
  });
}

void AdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  // Matches anywhere in the name, so a longer class name containing it counts too. The flag is set
  // before the loads because LoadAllowed refuses while it is false.
  if (AdapterClassname.find(kExampleAdapter) != std::string::npos) {
    isAdmobInitialized = true;
    RequestStartupLoads();
  }
  if (AdapterClassname.find(kMobileAdsAdapter) != std::string::npos) {
    isAdmobInitialized = true;
    RequestStartupLoads();
  }
}

// The interstitial is not among them: the game asks for it when it wants one.
void AdmobAdsManager::RequestStartupLoads() {
  Load_SmallBanner1();
  Load_SmallBanner2();
  LoadMediumBanner();
  LoadRewardedInterstitial();
  LoadRewardedVideo();
}

void AdmobAdsManager::InitializeAds() {
  vexa().initialise(ADMOB_ID.VexaId, EnableTestModeAds, sdk::ListenerRef<sdk::VexaInitListener>(*this));
}

bool AdmobAdsManager::LoadAllowed(bool ready, Status which) {
  // Only reads the status and never marks it Loading. With AdMob initialized, no ad ready, status
  // NoInventory and a reachable network the answer is true; with status Loading it is false.
  return isAdmobInitialized && !ready && status(which) != AdsLoadingStatus::Loading &&
         world().service<net::NetworkReachability>().reachable();
}

sdk::AdmobSdk& AdmobAdsManager::admob() { return world().service<sdk::AdSdks>().admob(); }

sdk::VexaSdk& AdmobAdsManager::vexa() { return world().service<sdk::AdSdks>().vexa(); }

CourierPtr AdmobAdsManager::courier() {
  auto& sdks = world().service<sdk::AdSdks>();
  // Gathers on the frame thread what callbacks need later, since AdEventLog::of may only be called
  // there.
  return std::make_shared<const AdmobCourier>(AdEventLog::of(world()), sdks.frame_thread(), sdks.admob(),
                                              self<AdmobAdsManager>());
}

void AdmobAdsManager::RunHookCall(const engine::Ref<AdmobAdsManager>& target,
                                  void (AdmobAdsManager::*operation)(), const char* what) {
  // The target can be another manager than this one, as the hooks are shared by the world. One
  // that is gone is skipped with a warning, so Fire goes on to the remaining registrations.
  if (AdmobAdsManager* manager = target.get()) {
    world().guarded(manager, what, [&] { (manager->*operation)(); });
    return;
  }
  world().log().warning(std::string(what) + " skipped: its ad manager is gone");
}

void AdmobAdsManager::LogSender(AdmobEvents event) { Admob_LogHelper::LogSender(AdEventLog::of(world()), event); }

void AdmobAdsManager::LogGAEvent(const std::string& text) { Admob_LogHelper::LogGAEvent(AdEventLog::of(world()), text); }

void AdmobAdsManager::Log(const std::string& text) { Logging::Log(AdEventLog::of(world()), text); }

void AdmobAdsManager::on_vexa_initialized() { LogGAEvent("vexa_advertisement_initialized_done"); }

void AdmobAdsManager::on_vexa_initialize_failed(sdk::VexaInitError error, const std::string& message) {
  // Goes to the world's log, not through AdEventLog, and leaves the manager's state unchanged.
  world().log().warning(std::string("vexa_advertisement_initialization_failed: ") + sdk::vexa_error_name(error) +
                        " - " + message);
}
