// The three banners: two small ones at their anchors and the medium rectangle.
// Each is loaded once at start-up, hidden, from its medium price tier; a load
// failure of that tier moves the banner to its low tier for the rest of the run.
// Menus and the loading scene show and hide them.
#include <exception>

#include "ads/AdmobAdsManager.h"
#include "platform/engine/world.h"
#include "platform/net/reachability.h"

namespace {

// Center, and a value outside the enumeration, leaves the switch and gets the centre anchor.
sdk::BannerAnchor banner_anchor(ScreenAnchor anchor) {
  switch (anchor) {
    case ScreenAnchor::Top: return sdk::BannerAnchor::top;
    case ScreenAnchor::Bottom: return sdk::BannerAnchor::bottom;
    case ScreenAnchor::TopLeft: return sdk::BannerAnchor::top_left;
    case ScreenAnchor::TopRight: return sdk::BannerAnchor::top_right;
    case ScreenAnchor::BottomLeft: return sdk::BannerAnchor::bottom_left;
    case ScreenAnchor::BottomRight: return sdk::BannerAnchor::bottom_right;
    case ScreenAnchor::Center: break;
  }
  return sdk::BannerAnchor::center;
}

// The debug lines of one small banner.
struct SmallBannerLines {
  const char* load_medium;
  const char* load_low;
  const char* loaded_medium;
  const char* failed_medium;
  const char* loaded_low;
  const char* failed_low;
  const char* show_medium;
  const char* show_low;
};

// Both tables are filled by position and all eight entries have the same type, so swapping two
// still compiles and only mislabels the log. Keep the order of the struct's members.
constexpr SmallBannerLines kFirstBannerLines{
    "FirstSmallBanner_M_Ecpm",        "FirstSmallBanner_L_Ecpm",       "FirstSmallBanner_M_Loaded_Ecpm",
    "FirstSmallBanner_M_Fail_Ecpm",   "FirstSmallBanner_l_Loaded_Ecpm", "FirstSmallBanner_l_Fail_Ecpm",
    "QX >> FirstBanner_Medium_Ecpm_Show", "QX >> SmallBanner_First_ECPM_Show"};
constexpr SmallBannerLines kSecondBannerLines{
    "SecondSmallBanner_M_Ecpm",      "SecondSmallBanner_L_Ecpm",     "2ndSmallBanner_M_Loaded_Ecpm",
    "2ndSmallBanner_M_Failed_Ecpm",  "2ndSmallBanner_l_Loaded_Ecpm", "2ndSmallBanner_l_Fail_Ecpm",
    "SecondBanner_Medium__Ecpm_Show", "SecondBanner_Low_Ecpm_Show"};

constexpr const char* kBannerLoadedLine = "Banner view loaded an ad with response : ";
constexpr const char* kBannerFailedLine = "Banner view failed to load an ad with error : ";

std::string response_text(const std::weak_ptr<sdk::BannerView>& view) {
  // Locking keeps the view alive while its response is read. If the view has already been replaced
  // or destroyed, the log line simply ends after its fixed text.
  auto banner = view.lock();
  return banner ? banner->response_info().text() : std::string();
}

}  // namespace

// Everything one small banner keeps, wherever it is kept.
struct AdmobAdsManager::SmallBannerParts {
  // The reference members point into the manager and the world's registry, so assigning through
  // them changes the real state. Use the struct as a short-lived local and fetch it again in a
  // later callback.
  AdsLoadingStatus& status;
  bool& loaded;
  bool& medium;  // the tier pair
  bool& low;
  FallbackHook<HookCall>& hook;
  std::shared_ptr<sdk::BannerView>& medium_view;
  std::shared_ptr<sdk::BannerView>& low_view;
  const std::string& medium_unit;
  const std::string& low_unit;
  // Copied, unlike the units and views: a changed banner1 or banner2 is picked up the next time
  // the parts are fetched, at the next load or show.
  ScreenAnchor anchor;
  void (AdmobAdsManager::*load)();
  const SmallBannerLines& lines;
};

// Chooses every part by banner once, so the load, show, hide and report code below is written a
// single time for both. A new member needs a value in the same position in both returned lists.
AdmobAdsManager::SmallBannerParts AdmobAdsManager::small_banner(SmallBanner which) {
  Sources& source = sources(world());
  Pending& hooks = pending(world());
  if (which == SmallBanner::first)
    return {status(Status::smallBanner),      source.isSmallBannerLoadedFirst,    source.FirstBanner_Medium_Ecpm,
            source.FirstBanner_Low_Ecpm,      hooks.First_Small_Banner_Low_Ecpm, SmallBanner_L_Medium_Ecpm,
            SmallBanner_L_Low_ECPM,           ADMOB_ID.SmallBanner_1_Medium_Ecpm, ADMOB_ID.Small_banners_1_Low_Ecpm,
            banner1,                          &AdmobAdsManager::Load_SmallBanner1, kFirstBannerLines};
  return {status(Status::small2ndBanner),    source.isSmallBannerLoadedSecond,    source.SecondBanner_Medium_Ecpm,
          source.SecondBanner_Low_Ecpm,      hooks.Second_Small_banner_Low_Ecpm, SmallBanner_R_Medium_Ecpm,
          SmallBanner_R_Low_ECPM,            ADMOB_ID.SmallBanner_2_Medium_Ecpm, ADMOB_ID.Small_banners_2_Low_Ecpm,
          banner2,                           &AdmobAdsManager::Load_SmallBanner2, kSecondBannerLines};
}

// Readiness follows the load reports of the tier in use. Showing or hiding a banner does not
// change these flags.
bool AdmobAdsManager::IsSmallFirstBannerReady() { return sources(world()).isSmallBannerLoadedFirst; }
bool AdmobAdsManager::IsSecondBannerReady() { return sources(world()).isSmallBannerLoadedSecond; }
bool AdmobAdsManager::IsMediumBannerReady() { return sources(world()).isMediumBannerLoaded; }

void AdmobAdsManager::Load_SmallBanner1() { LoadSmallBanner(SmallBanner::first); }
void AdmobAdsManager::Load_SmallBanner2() { LoadSmallBanner(SmallBanner::second); }
void AdmobAdsManager::Show_SmallBanner1() { ShowSmallBanner(SmallBanner::first); }
void AdmobAdsManager::Show_SmallBanner2() { ShowSmallBanner(SmallBanner::second); }
void AdmobAdsManager::Hide_SmallBanner1Event() { HideSmallBanner(SmallBanner::first); }
void AdmobAdsManager::Hide_SmallBanner2Event() { HideSmallBanner(SmallBanner::second); }
void AdmobAdsManager::ShowBanner() { Show_SmallBanner1(); }

// Banner loads do not wait for AdMob's start-up: start-up asks for them.
void AdmobAdsManager::LoadSmallBanner(SmallBanner which) {
  SmallBannerParts banner = small_banner(which);
  // A loaded banner is kept as it is, and an offline call returns before any view is created or
  // hook entry added, so the caller has to ask again once the network is back.
  if (banner.loaded || banner.status == AdsLoadingStatus::Loading ||
      !world().service<net::NetworkReachability>().reachable())
    return;
  // The shared tier pair decides the unit, not the caller. After a medium failure the pair reads
  // false/true, so the same load operation now requests the low unit and stores its view in
  // low_view.
  const Tier tier = banner.medium ? Tier::medium : Tier::low;
  std::shared_ptr<sdk::BannerView>& view = tier == Tier::medium ? banner.medium_view : banner.low_view;
  // Because view is a reference to the manager's member, this assignment drops the manager's hold
  // on any earlier view of the same tier; the other tier's view stays.
  view = admob().create_banner(tier == Tier::medium ? banner.medium_unit : banner.low_unit, sdk::BannerSize::standard,
                               banner_anchor(banner.anchor));
  // Only a medium request registers for the fallback, since there is no tier below low. It is
  // registered before the load starts, so a failure finds it waiting.
  if (tier == Tier::medium) banner.hook.add(call(banner.load));
  Log(tier == Tier::medium ? banner.lines.load_medium : banner.lines.load_low);
  // Handlers are attached before load() so that no report can arrive unheard. The hide() after the
  // load keeps the banner off the screen until a show call.
  BindSmallBanner(courier(), which, tier, view);
  view->load(sdk::AdRequest{});
  view->hide();
}

void AdmobAdsManager::BindSmallBanner(const CourierPtr& c, SmallBanner which, Tier tier,
                                      const std::shared_ptr<sdk::BannerView>& view) {
  // The handlers are stored in the view's own events. A shared pointer captured there would make
  // the view own itself and never be freed, so they hold a weak one.
  std::weak_ptr<sdk::BannerView> weak = view;
  // This runs on AdMob's thread: the text is logged at once, but the state change waits for the
  // frame thread. The banner and tier are captured by value, so the step knows which request
  // reported even if the tier pair has changed meanwhile.
  view->events().loaded.subscribe([c, which, tier, weak] {
    c->line(kBannerLoadedLine + response_text(weak));
    c->later("SmallBannerLoaded", [which, tier](AdmobAdsManager& m) { m.SmallBannerLoaded(which, tier); });
  });
  view->events().load_failed.subscribe([c, which, tier](const sdk::AdError& error) {
    // The medium tier's failure is always written: it costs the banner its tier.
    if (tier == Tier::medium)
      c->error_line(kBannerFailedLine + error.text());
    else
      c->line(kBannerFailedLine + error.text());
    c->later("SmallBannerFailed", [which, tier](AdmobAdsManager& m) { m.SmallBannerFailed(which, tier); });
  });
}

// A report from the tier the banner has left changes nothing.
void AdmobAdsManager::SmallBannerLoaded(SmallBanner which, Tier tier) {
  SmallBannerParts banner = small_banner(which);
  // Example: the medium tier fails and the pair becomes false/true. A late medium report then
  // tests banner.medium, finds false and returns, so it cannot mark the low banner as loaded.
  if (!(tier == Tier::medium ? banner.medium : banner.low)) return;
  banner.status = AdsLoadingStatus::Loaded;
  // The load succeeded, so its fallback registration is withdrawn; otherwise a later failure would
  // count it as still waiting.
  banner.hook.remove(call(banner.load));
  Log(tier == Tier::medium ? banner.lines.loaded_medium : banner.lines.loaded_low);
  banner.loaded = true;
}

void AdmobAdsManager::SmallBannerFailed(SmallBanner which, Tier tier) {
  SmallBannerParts banner = small_banner(which);
  if (!(tier == Tier::medium ? banner.medium : banner.low)) return;
  // With this status and the loaded flag cleared, the next LoadSmallBanner() gets past its first
  // two checks. Both must be set before the fallback below, which calls that loader straight away.
  banner.status = AdsLoadingStatus::NoInventory;
  banner.loaded = false;
  // A low-tier failure ends here with no automatic retry. The pair stays on low, so the next
  // explicit load asks for the low unit again.
  if (tier == Tier::low) return Log(banner.lines.failed_low);
  // The pair is switched before the fallback runs, because the loader reads it to choose the unit.
  // In the old order it would request the medium unit that has just failed and register for the
  // fallback again.
  banner.medium = false;
  banner.low = true;
  Log(banner.lines.failed_medium);
  FallBackToLowTier(banner.hook, banner.load, "SmallBannerLowTier");
}

// Every load still waiting on the medium tier runs again on the low tier; a
// banner whose medium tier had loaded before (its wait is over) loads the low
// tier once, so it keeps a banner to show.
void AdmobAdsManager::FallBackToLowTier(FallbackHook<HookCall>& hook, void (AdmobAdsManager::*load)(),
                                        const char* what) {
  // Callers must already have switched the tier pair and cleared the loaded flag, since the load
  // operation rereads both. This direct call runs on the current manager, while Fire() runs each
  // registration on the manager that made it.
  if (hook.size() == 0) return (this->*load)();
  Fire(hook, what);
}

void AdmobAdsManager::ShowSmallBanner(SmallBanner which) {
  // Both tiers' views are hidden first, so a medium view left over from before the fallback cannot
  // stay on screen beside the low one. This happens even when the call then returns because AdMob
  // is not initialised.
  HideSmallBanner(which);
  SmallBannerParts banner = small_banner(which);
  try {
    if (!isAdmobInitialized) return;
    std::shared_ptr<sdk::BannerView>& view = banner.medium ? banner.medium_view : banner.low_view;
    // The view exists from the load request onwards, so this tests whether a load was ever started
    // for the current tier, not whether an ad has arrived.
    if (!view) return;
    Log(banner.medium ? banner.lines.show_medium : banner.lines.show_low);
    view->hide();
    view->show();
    // The position is applied again on every show, so an anchor changed since the load takes
    // effect here.
    view->set_position(banner_anchor(banner.anchor));
  } catch (const std::exception& error) {
    Log(std::string("Small Banner Error: ") + error.what());
  }
}

// Hides whichever views exist, whatever the current tier. The views and the loaded flag are kept,
// so a later show needs no new load.
void AdmobAdsManager::HideSmallBanner(SmallBanner which) {
  SmallBannerParts banner = small_banner(which);
  if (banner.medium_view) {
    banner.medium_view->hide();
    Log("Admob:smallBanner:Hide_M_Ecpm");
  }
  if (banner.low_view) {
    Log("Admob:smallBanner:Hide_L_Ecpm");
    banner.low_view->hide();
  }
}

// Follows the same path as LoadSmallBanner(), but reports through ad events instead of plain debug
// lines and has its own members, so a change to the shared order of steps has to be made in both.
void AdmobAdsManager::LoadMediumBanner() {
  const Sources& source = sources(world());
  if (source.isMediumBannerLoaded || status(Status::mediumBanner) == AdsLoadingStatus::Loading ||
      !world().service<net::NetworkReachability>().reachable())
    return;
  const Tier tier = source.MediumBanner_Medium_Ecpm ? Tier::medium : Tier::low;
  if (tier == Tier::medium) {
    // Registered only for the medium tier, and before the request, so that MediumBannerFailed()
    // can run this same operation again on the low unit.
    pending(world()).MediumbannerLowEcpm.add(call(&AdmobAdsManager::LoadMediumBanner));
    LogSender(AdmobEvents::MediumBanner_Load_MediumEcpm);
  } else {
    LogSender(AdmobEvents::MediumBanner_Load_LowEcpm);
  }
  std::shared_ptr<sdk::BannerView>& view = tier == Tier::medium ? MediumBannerMediumEcpm : MediumBannerLowEcpm;
  // The bottom-left anchor is only a starting place: the view is hidden after loading, and
  // ShowMediumBanner() moves it to the position its caller passes.
  view = admob().create_banner(tier == Tier::medium ? ADMOB_ID.MediumBanner_Medium_Ecpm : ADMOB_ID.MediumBanner_Low_Ecpm,
                               sdk::BannerSize::medium_rectangle, sdk::BannerAnchor::bottom_left);
  BindMediumBannerEvents(courier(), tier, view);
  view->load(sdk::AdRequest{});
  view->hide();
}

void AdmobAdsManager::BindMediumBannerEvents(const CourierPtr& c, Tier tier, const std::shared_ptr<sdk::BannerView>& view) {
  // Weak for the same reason as in BindSmallBanner(): the view holds these handlers.
  std::weak_ptr<sdk::BannerView> weak = view;
  sdk::BannerEvents& events = view->events();
  events.loaded.subscribe([c, tier, weak] {
    c->line(kBannerLoadedLine + response_text(weak));
    c->later("MediumBannerLoaded", [tier](AdmobAdsManager& m) { m.MediumBannerLoaded(tier); });
  });
  events.load_failed.subscribe([c, tier](const sdk::AdError& error) {
    c->line(kBannerFailedLine + error.text());
    c->later("MediumBannerFailed", [tier](AdmobAdsManager& m) { m.MediumBannerFailed(tier); });
  });
  // Opening and closing also go to the manager as frame-thread steps because they touch the
  // fallback hook. The paid, impression and click handlers below only write a line.
  events.full_screen_opened.subscribe([c, tier] {
    c->line("Banner view full screen content opened.");
    c->later("MediumBannerOpened", [tier](AdmobAdsManager& m) { m.MediumBannerOpened(tier); });
  });
  events.full_screen_closed.subscribe([c, tier] {
    c->line("Banner view full screen content closed.");
    c->later("MediumBannerClosed", [tier](AdmobAdsManager& m) { m.MediumBannerClosed(tier); });
  });
  events.paid.subscribe([c](const sdk::AdValue& value) {
    // The amount is written in micros, millionths of the currency unit, without conversion: 12000
    // with USD reads "paid 12000 USD" and means 0.012 dollars.
    c->line("Banner view paid " + std::to_string(value.value_micros) + " " + value.currency_code + ".");
  });
  events.impression_recorded.subscribe([c] { c->line("Banner view recorded an impression."); });
  events.clicked.subscribe([c] { c->line("Banner view was clicked."); });
}

void AdmobAdsManager::MediumBannerLoaded(Tier tier) {
  Sources& source = sources(world());
  // As with the small banners, the report counts only if its tier is still the one in use.
  if (!(tier == Tier::medium ? source.MediumBanner_Medium_Ecpm : source.MediumBanner_Low_Ecpm)) return;
  status(Status::mediumBanner) = AdsLoadingStatus::Loaded;
  if (tier == Tier::medium) {
    LogSender(AdmobEvents::MediumBanner_Loaded_MediumEcpm);
    pending(world()).MediumbannerLowEcpm.remove(call(&AdmobAdsManager::LoadMediumBanner));
  } else {
    LogSender(AdmobEvents::MediumBanner_Loaded_LowEcpm);
  }
  source.isMediumBannerLoaded = true;
}

void AdmobAdsManager::MediumBannerFailed(Tier tier) {
  Sources& source = sources(world());
  if (!(tier == Tier::medium ? source.MediumBanner_Medium_Ecpm : source.MediumBanner_Low_Ecpm)) return;
  // Failure is recorded as NotLoaded here, where the small banners use NoInventory. Either value
  // differs from Loading, which is what the loader checks.
  status(Status::mediumBanner) = AdsLoadingStatus::NotLoaded;
  source.isMediumBannerLoaded = false;
  if (tier == Tier::low) return LogSender(AdmobEvents::MediumBanner_NoInventory_LowEcpm);
  LogSender(AdmobEvents::MediumBanner_NoInventory_MediumEcpm);
  // Switch the pair before falling back, as the loader picks its unit from it. After this, late
  // reports from the medium view fail the tier test above.
  source.MediumBanner_Medium_Ecpm = false;
  source.MediumBanner_Low_Ecpm = true;
  FallBackToLowTier(pending(world()).MediumbannerLowEcpm, &AdmobAdsManager::LoadMediumBanner, "LoadMediumBanner");
}

// Full-screen content opening changes neither the status nor the loaded flag. A report from a tier
// no longer in use is ignored.
void AdmobAdsManager::MediumBannerOpened(Tier tier) {
  const Sources& source = sources(world());
  if (tier == Tier::medium && source.MediumBanner_Medium_Ecpm) {
    LogSender(AdmobEvents::MediumBanner_Displayed_MediumEcpm);
    pending(world()).MediumbannerLowEcpm.remove(call(&AdmobAdsManager::LoadMediumBanner));
  }
  if (tier == Tier::low && source.MediumBanner_Low_Ecpm) LogSender(AdmobEvents::MediumBanner_Displayed_LowEcpm);
}

void AdmobAdsManager::MediumBannerClosed(Tier tier) {
  // The medium case withdraws the registration without testing the tier pair and writes no event;
  // only the low case is logged, and only while low is in use.
  if (tier == Tier::medium) {
    pending(world()).MediumbannerLowEcpm.remove(call(&AdmobAdsManager::LoadMediumBanner));
    return;
  }
  if (sources(world()).MediumBanner_Low_Ecpm) Log("QX >> Admob:mediumBanner:Closed");
}

// Unlike the small banners it leaves the other tier's view alone and loads nothing.
void AdmobAdsManager::ShowMediumBanner(ScreenAnchor pos) {
  if (!isAdmobInitialized) return;
  try {
    // The tier is read at the moment of showing, so after a fallback the low view is chosen even
    // if the medium view still exists. The show event is sent before the view is checked, so it
    // records the attempt.
    const bool medium = sources(world()).MediumBanner_Medium_Ecpm;
    LogSender(medium ? AdmobEvents::MediumBanner_Show_MediumEcpm : AdmobEvents::MediumBanner_Show_LowEcpm);
    const std::shared_ptr<sdk::BannerView>& view = medium ? MediumBannerMediumEcpm : MediumBannerLowEcpm;
    if (!view) return;
    view->hide();
    view->show();
    view->set_position(banner_anchor(pos));
  } catch (const std::exception& error) {
    Log(std::string("Medium Banner Error: ") + error.what());
  }
}

void AdmobAdsManager::HideMediumBannerEvent() {
  // Pointers to the members are iterated to avoid copying the shared pointers. Both tiers are
  // covered because showing one does not hide the other.
  for (const auto* view : {&MediumBannerMediumEcpm, &MediumBannerLowEcpm}) {
    if (!*view) continue;
    Log("Admob:mediumBanner:Hide_M_Ecpm");
    (*view)->hide();
  }
}
