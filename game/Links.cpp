/*
 * Sends a menu's link buttons through one opener, which plays cue 0 and hands the address to the
 * platform, and makes the menu's ad requests at start. The store page comes from AppIdentity, the
 * other two addresses from this component's own fields.
 */
#include "game/Links.h"

#include "ads/Handler.h"
#include "ads/adsManager.h"
#include "game/AppIdentity.h"
#include "game/InterstitialRequests.h"
#include "game/SoundManager.h"
#include "platform/engine/world.h"
#include "platform/net/url_opener.h"

void Links::on_started() {
  // The key keeps its value, so every later menu start asks again.
  const int request = world().preferences().get_int(interstitial_requests::kMenuKey);
  if (request == interstitial_requests::kAsk)
    request_interstitial(world());
  // The banners need an active provider; without one they are skipped.
  if (Handler* provider = Handler::active(world())) {
    provider->Show_SmallBanner1();
    provider->Show_SmallBanner2();
  }
}

void Links::RateUs() { open_link(world().service<AppIdentity>().store_page()); }

void Links::PrivacyPolicy() { open_link(PrivacyPolicyLink); }

void Links::MoreGames() { open_link(MoreGamesLink); }

void Links::open_link(const std::string& url) {
  engine::instance_of<SoundManager>(world())->PlaySound(0);
  world().service<net::UrlOpening>().open(url);
}
