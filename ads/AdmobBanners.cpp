// The three banners: two small ones at their anchors and the medium rectangle.
// Each is loaded once at start-up, hidden, from its medium price tier; a load
// failure of that tier moves the banner to its low tier for the rest of the run.
// Menus and the loading scene show and hide them.
//
// The three share one path for loading and for the reports of a load; what
// differs between them (their lines or analytics events, their size, the status
// a failed load leaves) is data of the banner's kind.
#include <cstdlib>
#include <exception>
#include <type_traits>

#include "ads/AdmobAdsManager.h"
#include "platform/engine/world.h"
#include "platform/net/reachability.h"

namespace {

sdk::BannerAnchor banner_anchor(ScreenAnchor anchor) {
  switch (anchor) {
    case ScreenAnchor::Top: return sdk::BannerAnchor::top;
    case ScreenAnchor::Bottom: return sdk::BannerAnchor::bottom;
    case ScreenAnchor::TopLeft: return sdk::BannerAnchor::top_left;
    case ScreenAnchor::TopRight: return sdk::BannerAnchor::top_right;
    case ScreenAnchor::BottomLeft: return sdk::BannerAnchor::bottom_left;
    case ScreenAnchor::BottomRight: return sdk::BannerAnchor::bottom_right;
    case ScreenAnchor::Center: return sdk::BannerAnchor::center;
  }
  std::abort();  // no ScreenAnchor outside the seven
}

constexpr const char* kBannerLoadedLine = "Banner view loaded an ad with response : ";
constexpr const char* kBannerFailedLine = "Banner view failed to load an ad with error : ";

std::string response_text(const std::weak_ptr<sdk::BannerView>& view) {
  // Locking keeps the view alive while its response is read. If the view has already been replaced
  // or destroyed, the log line simply ends after its fixed text.
  auto banner = view.lock();
  return banner ? banner->response_info().text() : std::string();
}

}  // namespace

// What a banner says at one step: a debug line (the small banners) or an ad
// event by its analytics name (the medium one).
struct AdmobAdsManager::BannerNote {
  const char* line = nullptr;
  AdmobEvents event{};
};

struct AdmobAdsManager::BannerKind {
  struct TierNotes {
    BannerNote medium;
    BannerNote low;
    const BannerNote& of(Tier tier) const { return tier == Tier::medium ? medium : low; }
  };
  TierNotes load;
  TierNotes loaded;
  TierNotes failed;
  TierNotes show;
  sdk::BannerSize size;
  AdsLoadingStatus failed_status;
  bool medium_failure_written;  // the medium tier's failure line passes the debug switch: it costs the tier
  bool full_screen_reports;     // the medium rectangle also reports being opened, closed, paid, seen, clicked
  const char* loaded_step;      // the names its steps run under in the next frame update
  const char* failed_step;
  const char* fallback_step;
};

const AdmobAdsManager::BannerKind& AdmobAdsManager::kind_of(Banner which) {
  static constexpr BannerKind kFirstBanner{
      .load = {{.line = "FirstSmallBanner_M_Ecpm"}, {.line = "FirstSmallBanner_L_Ecpm"}},
      .loaded = {{.line = "FirstSmallBanner_M_Loaded_Ecpm"}, {.line = "FirstSmallBanner_l_Loaded_Ecpm"}},
      .failed = {{.line = "FirstSmallBanner_M_Fail_Ecpm"}, {.line = "FirstSmallBanner_l_Fail_Ecpm"}},
      .show = {{.line = "QX >> FirstBanner_Medium_Ecpm_Show"}, {.line = "QX >> SmallBanner_First_ECPM_Show"}},
      .size = sdk::BannerSize::standard,
      .failed_status = AdsLoadingStatus::NoInventory,
      .medium_failure_written = true,
      .full_screen_reports = false,
      .loaded_step = "SmallBannerLoaded",
      .failed_step = "SmallBannerFailed",
      .fallback_step = "SmallBannerLowTier"};
  static constexpr BannerKind kSecondBanner{
      .load = {{.line = "SecondSmallBanner_M_Ecpm"}, {.line = "SecondSmallBanner_L_Ecpm"}},
      .loaded = {{.line = "2ndSmallBanner_M_Loaded_Ecpm"}, {.line = "2ndSmallBanner_l_Loaded_Ecpm"}},
      .failed = {{.line = "2ndSmallBanner_M_Failed_Ecpm"}, {.line = "2ndSmallBanner_l_Fail_Ecpm"}},
      .show = {{.line = "SecondBanner_Medium__Ecpm_Show"}, {.line = "SecondBanner_Low_Ecpm_Show"}},
      .size = sdk::BannerSize::standard,
      .failed_status = AdsLoadingStatus::NoInventory,
      .medium_failure_written = true,
      .full_screen_reports = false,
      .loaded_step = "SmallBannerLoaded",
      .failed_step = "SmallBannerFailed",
      .fallback_step = "SmallBannerLowTier"};
  static constexpr BannerKind kMediumBanner{
      .load = {{.event = AdmobEvents::MediumBanner_Load_MediumEcpm}, {.event = AdmobEvents::MediumBanner_Load_LowEcpm}},
      .loaded = {{.event = AdmobEvents::MediumBanner_Loaded_MediumEcpm},
                 {.event = AdmobEvents::MediumBanner_Loaded_LowEcpm}},
      .failed = {{.event = AdmobEvents::MediumBanner_NoInventory_MediumEcpm},
                 {.event = AdmobEvents::MediumBanner_NoInventory_LowEcpm}},
      .show = {{.event = AdmobEvents::MediumBanner_Show_MediumEcpm}, {.event = AdmobEvents::MediumBanner_Show_LowEcpm}},
      .size = sdk::BannerSize::medium_rectangle,
      .failed_status = AdsLoadingStatus::NotLoaded,
      .medium_failure_written = false,
      .full_screen_reports = true,
      .loaded_step = "MediumBannerLoaded",
      .failed_step = "MediumBannerFailed",
      .fallback_step = "LoadMediumBanner"};
  switch (which) {
    case Banner::first: return kFirstBanner;
    case Banner::second: return kSecondBanner;
    case Banner::medium: return kMediumBanner;
  }
  std::abort();  // no Banner outside the three
}

// Everything one banner keeps, wherever it is kept, and what kind it is.
struct AdmobAdsManager::BannerParts {
  AdsLoadingStatus& status;
  bool& loaded;
  bool& medium;  // the tier pair
  bool& low;
  LowTierHook hook;
  std::shared_ptr<sdk::BannerView>& medium_view;
  std::shared_ptr<sdk::BannerView>& low_view;
  const std::string& medium_unit;
  const std::string& low_unit;
  sdk::BannerAnchor anchor;  // where it loads
  const BannerKind& kind;

  Tier tier() const { return medium ? Tier::medium : Tier::low; }
  bool serves(Tier t) const { return t == Tier::medium ? medium : low; }
  std::shared_ptr<sdk::BannerView>& view(Tier t) { return t == Tier::medium ? medium_view : low_view; }
  const std::string& unit(Tier t) const { return t == Tier::medium ? medium_unit : low_unit; }
};

AdmobAdsManager::BannerParts AdmobAdsManager::banner(Banner which) {
  Sources& source = sources(world());
  switch (which) {
    case Banner::first:
      return {status(Status::smallBanner),
              source.isSmallBannerLoadedFirst,
              source.FirstBanner_Medium_Ecpm,
              source.FirstBanner_Low_Ecpm,
              low_tier_hook<&Pending::First_Small_Banner_Low_Ecpm>(),
              SmallBanner_L_Medium_Ecpm,
              SmallBanner_L_Low_ECPM,
              ADMOB_ID.SmallBanner_1_Medium_Ecpm,
              ADMOB_ID.Small_banners_1_Low_Ecpm,
              banner_anchor(banner1),
              kind_of(which)};
    case Banner::second:
      return {status(Status::small2ndBanner),
              source.isSmallBannerLoadedSecond,
              source.SecondBanner_Medium_Ecpm,
              source.SecondBanner_Low_Ecpm,
              low_tier_hook<&Pending::Second_Small_banner_Low_Ecpm>(),
              SmallBanner_R_Medium_Ecpm,
              SmallBanner_R_Low_ECPM,
              ADMOB_ID.SmallBanner_2_Medium_Ecpm,
              ADMOB_ID.Small_banners_2_Low_Ecpm,
              banner_anchor(banner2),
              kind_of(which)};
    case Banner::medium:
      return {status(Status::mediumBanner),
              source.isMediumBannerLoaded,
              source.MediumBanner_Medium_Ecpm,
              source.MediumBanner_Low_Ecpm,
              low_tier_hook<&Pending::MediumbannerLowEcpm>(),
              MediumBannerMediumEcpm,
              MediumBannerLowEcpm,
              ADMOB_ID.MediumBanner_Medium_Ecpm,
              ADMOB_ID.MediumBanner_Low_Ecpm,
              sdk::BannerAnchor::bottom_left,
              kind_of(which)};
  }
  std::abort();  // no Banner outside the three
}

void AdmobAdsManager::Note(const BannerNote& note) {
  if (note.line)
    Log(note.line);
  else
    LogSender(note.event);
}

// Readiness follows the load reports of the tier in use. Showing or hiding a banner does not
// change these flags.
bool AdmobAdsManager::IsSmallFirstBannerReady() { return sources(world()).isSmallBannerLoadedFirst; }
bool AdmobAdsManager::IsSecondBannerReady() { return sources(world()).isSmallBannerLoadedSecond; }
bool AdmobAdsManager::IsMediumBannerReady() { return sources(world()).isMediumBannerLoaded; }

void AdmobAdsManager::Load_SmallBanner1() { LoadBanner(Banner::first); }
void AdmobAdsManager::Load_SmallBanner2() { LoadBanner(Banner::second); }
void AdmobAdsManager::LoadMediumBanner() { LoadBanner(Banner::medium); }
void AdmobAdsManager::Show_SmallBanner1() { ShowSmallBanner(Banner::first); }
void AdmobAdsManager::Show_SmallBanner2() { ShowSmallBanner(Banner::second); }
void AdmobAdsManager::Hide_SmallBanner1Event() { HideSmallBanner(Banner::first); }
void AdmobAdsManager::Hide_SmallBanner2Event() { HideSmallBanner(Banner::second); }
void AdmobAdsManager::ShowBanner() { Show_SmallBanner1(); }

// Banner loads do not wait for AdMob's start-up: start-up asks for them.
void AdmobAdsManager::LoadBanner(Banner which) {
  BannerParts banner = this->banner(which);
  if (banner.loaded || banner.status == AdsLoadingStatus::Loading ||
      !world().service<net::NetworkReachability>().reachable())
    return;
  const Tier tier = banner.tier();
  if (tier == Tier::medium) (this->*banner.hook.wait)();
  Note(banner.kind.load.of(tier));
  std::shared_ptr<sdk::BannerView>& view = banner.view(tier);
  view = admob().create_banner(banner.unit(tier), banner.kind.size, banner.anchor);
  BindBanner(courier(), which, tier, view);
  view->load(sdk::AdRequest{});
  view->hide();
}

void AdmobAdsManager::BindBanner(const CourierPtr& c, Banner which, Tier tier,
                                 const std::shared_ptr<sdk::BannerView>& view) {
  const BannerKind& kind = kind_of(which);
  std::weak_ptr<sdk::BannerView> weak = view;
  sdk::BannerEvents& events = view->events();
  events.loaded.subscribe([c, which, tier, weak, step = kind.loaded_step] {
    c->line(kBannerLoadedLine + response_text(weak));
    c->later(step, [which, tier](AdmobAdsManager& m) { m.BannerLoaded(which, tier); });
  });
  const bool failure_written = kind.medium_failure_written && tier == Tier::medium;
  events.load_failed.subscribe([c, which, tier, failure_written, step = kind.failed_step](const sdk::AdError& error) {
    if (failure_written)
      c->error_line(kBannerFailedLine + error.text());
    else
      c->line(kBannerFailedLine + error.text());
    c->later(step, [which, tier](AdmobAdsManager& m) { m.BannerFailed(which, tier); });
  });
  if (kind.full_screen_reports) BindFullScreenReports(c, tier, events);
}

void AdmobAdsManager::BindFullScreenReports(const CourierPtr& c, Tier tier, sdk::BannerEvents& events) {
  events.full_screen_opened.subscribe([c, tier] {
    c->line("Banner view full screen content opened.");
    c->later("MediumBannerOpened", [tier](AdmobAdsManager& m) { m.MediumBannerOpened(tier); });
  });
  events.full_screen_closed.subscribe([c, tier] {
    c->line("Banner view full screen content closed.");
    c->later("MediumBannerClosed", [tier](AdmobAdsManager& m) { m.MediumBannerClosed(tier); });
  });
  events.paid.subscribe([c](const sdk::AdValue& value) {
    c->line("Banner view paid " + std::to_string(value.value_micros) + " " + value.currency_code + ".");
  });
  events.impression_recorded.subscribe([c] { c->line("Banner view recorded an impression."); });
  events.clicked.subscribe([c] { c->line("Banner view was clicked."); });
}

// A report from the tier the banner has left changes nothing.
void AdmobAdsManager::BannerLoaded(Banner which, Tier tier) {
  BannerParts banner = this->banner(which);
  if (!banner.serves(tier)) return;
  banner.status = AdsLoadingStatus::Loaded;
  (this->*banner.hook.stop_waiting)();
  Note(banner.kind.loaded.of(tier));
  banner.loaded = true;
}

void AdmobAdsManager::BannerFailed(Banner which, Tier tier) {
  BannerParts banner = this->banner(which);
  if (!banner.serves(tier)) return;
  banner.status = banner.kind.failed_status;
  banner.loaded = false;
  Note(banner.kind.failed.of(tier));
  if (tier == Tier::low) return;
  banner.medium = false;
  banner.low = true;
  (this->*banner.hook.fall_back)(banner.kind.fallback_step);
}

// Every load still waiting on the medium tier runs again on the low tier; a
// banner whose medium tier had loaded before (its wait is over) loads the low
// tier once, so it keeps a banner to show.
template <auto Hook>
void AdmobAdsManager::FallBackToLowTier(const char* what) {
  auto& hook = pending(world()).*Hook;
  using Call = typename std::remove_reference_t<decltype(hook)>::List::value_type;
  if (hook.size() == 0) {
    (this->*Call::operation)();
    return;
  }
  Fire(hook, what);
}

template <auto Hook>
void AdmobAdsManager::WaitOnLowTier() {
  auto& hook = pending(world()).*Hook;
  hook.add(call<typename std::remove_reference_t<decltype(hook)>::List::value_type>());
}

template <auto Hook>
void AdmobAdsManager::StopWaitingOnLowTier() {
  auto& hook = pending(world()).*Hook;
  hook.remove(call<typename std::remove_reference_t<decltype(hook)>::List::value_type>());
}

void AdmobAdsManager::ShowSmallBanner(Banner which) {
  HideSmallBanner(which);
  BannerParts banner = this->banner(which);
  try {
    if (!isAdmobInitialized) return;
    std::shared_ptr<sdk::BannerView>& view = banner.view(banner.tier());
    if (!view) return;
    Note(banner.kind.show.of(banner.tier()));
    view->hide();
    view->show();
    view->set_position(banner.anchor);
  } catch (const std::exception& error) {
    Log(std::string("Small Banner Error: ") + error.what());
  }
}

void AdmobAdsManager::HideSmallBanner(Banner which) {
  BannerParts banner = this->banner(which);
  if (banner.medium_view) {
    banner.medium_view->hide();
    Log("Admob:smallBanner:Hide_M_Ecpm");
  }
  if (banner.low_view) {
    Log("Admob:smallBanner:Hide_L_Ecpm");
    banner.low_view->hide();
  }
}

void AdmobAdsManager::MediumBannerOpened(Tier tier) {
  const Sources& source = sources(world());
  if (tier == Tier::medium && source.MediumBanner_Medium_Ecpm) {
    LogSender(AdmobEvents::MediumBanner_Displayed_MediumEcpm);
    StopWaitingOnLowTier<&Pending::MediumbannerLowEcpm>();
  }
  if (tier == Tier::low && source.MediumBanner_Low_Ecpm) LogSender(AdmobEvents::MediumBanner_Displayed_LowEcpm);
}

void AdmobAdsManager::MediumBannerClosed(Tier tier) {
  if (tier == Tier::medium) {
    StopWaitingOnLowTier<&Pending::MediumbannerLowEcpm>();
    return;
  }
  if (sources(world()).MediumBanner_Low_Ecpm) Log("QX >> Admob:mediumBanner:Closed");
}

// Unlike the small banners it leaves the other tier's view alone and loads
// nothing, and it says which tier it shows even when that tier has no view.
void AdmobAdsManager::ShowMediumBanner(ScreenAnchor pos) {
  if (!isAdmobInitialized) return;
  BannerParts banner = this->banner(Banner::medium);
  try {
    Note(banner.kind.show.of(banner.tier()));
    const std::shared_ptr<sdk::BannerView>& view = banner.view(banner.tier());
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
