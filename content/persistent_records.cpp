#include <string>

#include "ads/LoadingAds.h"
#include "ads/AdmobAdsManager.h"
#include "ads/appOpenManager.h"
#include "ads/adsManager.h"
#include "ads/callingAdsFun.h"
#include "content/config.h"
#include "content/menu_kit.h"
#include "content/promotion.h"
#include "content/scene_kit.h"
#include "content/scene_builders.h"
#include "content/scenes.h"
#include "content/sound_clips.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/cpManager.h"
#include "platform/engine/object.h"
#include "platform/fx/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace content {

using engine::GameObject;
using engine::World;

namespace {

// Overlays draw above every scene canvas.
constexpr int kOverlayOrder = 100;

// The cue table: 0 click, 1 to 4 the rotating step sounds, 5 an unlock (its "Unlocked!" moment),
// 6 level finished, 7 a piece reached its target.
const char* const kCues[] = {
    "click.wav", "step1.wav", "step2.wav", "step3.wav", "step4.wav", "unlock.wav", "level_finished.wav",
    "piece_placed.wav",
};

void add_game_state(World& world) {
  // The loading scene opens this when it is reached straight from start-up.
  world.create_object("GameManager").add<GameManager>().SceneName = scene_names::kMainMenu;
}

void add_sound_manager(World& world) {
  GameObject& object = world.create_object("SoundManager");
  // Cues are traced as "sound" lines by the manager itself.
  object.add<fx::AudioSource>().traced = false;
  world.create_object("Music", &object).add<fx::AudioSource>();
  auto& manager = object.add<SoundManager>();
  for (const char* cue : kCues) manager.SoundClips.push_back(sound_clip(cue));
}

constexpr float kSpoolTurn = -240;  // degrees a second, clockwise
// The game shows through the loading card's shade, darkened.
constexpr engine::Color kShade{42 / 255.0f, 24 / 255.0f, 56 / 255.0f, 0.6f};

// A full-screen "loading ad" card over the game.
GameObject& add_ad_card(World& world, const std::string& name, GameObject& parent) {
  GameObject& screen = menu_kit::canvas(world, name, &parent, kOverlayOrder);
  menu_kit::element(world, "Shade", screen, {0, 0}, ui::Canvas::kReference).add<ui::Image>().color = kShade;
  menu_kit::picture(world, "Card", screen, {0, 0}, {760, 420}, "ads/loading_card.svg");
  menu_kit::caption(world, "Text", screen, {0, -40}, {640, 90}, "Loading ad", 64).bold = true;
  // The spool turns while the ad loads.
  scene_kit::spin(menu_kit::picture(world, "Spool", screen, {0, 90}, {120, 120}, "ads/spinner.svg").object(), kSpoolTurn);
  screen.set_active(false);
  return screen;
}

void add_interstitial_overlay(World& world) {
  GameObject& root = world.create_object("AdsManager");
  GameObject& card = add_ad_card(world, "AdCanvas", root);
  GameObject& ads = world.create_object("AdsObject", &root);
  ads.add<callingAdsFun>();
  ads.set_active(false);
  auto& overlay = root.add<adsManager>();
  overlay.canvasObject = card.ref();
  overlay.adsObject = ads.ref();
}

// The ad identifiers of one configuration. Banner units name their price tier
// ("tier-medium", "tier-low"); Vexa plays placements named "Rewarded" as
// rewarded videos.
ADMobID ad_ids(const std::string& app, const std::string& units) {
  return {
      .VexaId = app + "-vexa-game",
      .Vexa_Interstitial_ID = "Interstitial_Android",
      .Vexa_RewardedVideo = "Rewarded_Android",
      .AdmobAPPID = units + "~app",
      .Intersitial = units + "/interstitial",
      .SmallBanner_1_Medium_Ecpm = units + "/banner-1/tier-medium",
      .Small_banners_1_Low_Ecpm = units + "/banner-1/tier-low",
      .SmallBanner_2_Medium_Ecpm = units + "/banner-2/tier-medium",
      .Small_banners_2_Low_Ecpm = units + "/banner-2/tier-low",
      .MediumBanner_Medium_Ecpm = units + "/medium-banner/tier-medium",
      .MediumBanner_Low_Ecpm = units + "/medium-banner/tier-low",
      .RewardedVideo = units + "/rewarded",
      .RewardedInt = units + "/rewarded-interstitial",
  };
}

void add_ad_provider(World& world) {
  GameObject& root = world.create_object("AdsProvider");
  auto& provider = root.add<AdmobAdsManager>();
  provider.AndroidAdmob_ID = ad_ids("pouch-atelier", "atelier-android");
  provider.IosAndroid_ID = ad_ids("pouch-atelier-ios", "atelier-ios");
  provider.TestAdmob_ID = ad_ids("pouch-atelier-test", "test-units");
  provider.banner1 = ScreenAnchor::BottomLeft;
  provider.banner2 = ScreenAnchor::BottomRight;
  GameObject& loading = add_ad_card(world, "AdLoading", root);
  loading.add<LoadingAds>().handler = provider.self<Handler>();
  provider.Loading = loading.ref();
}

// The app-open ad the splash bar asks for.
void add_app_open_manager(World& world) {
  auto& manager = world.create_object("AppOpenManager").add<appOpenManager>();
  manager.Admob_App_Open = config::kAppOpenUnit;
}

// The promoted games and the ad status texts, from this run's promotion server.
void add_cross_promotion(World& world) {
  if (!has_promotion_server(world)) return;
  auto& manager = world.create_object("cpManager").add<cpManager>();
  const std::string base = promotion_base(world);
  for (int i = 0; i < kPromotedGames; ++i)
    manager._links.push_back({kPromotedGameNames[i], promoted_link_address(base, i), promoted_picture_address(base, i), {}, {}});
  manager.isAdBackendCall = true;
  manager.AdsStatusLink = ads_status_address(base);
  manager.bannerAdLink = banner_status_address(base);
}

}  // namespace

void build_persistent_records(World& world) {
  add_game_state(world);
  add_sound_manager(world);
  add_interstitial_overlay(world);
  add_ad_provider(world);
  add_app_open_manager(world);
  add_cross_promotion(world);
}

}  // namespace content
