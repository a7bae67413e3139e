/*
 * Runs the menu's links and the ad requests made at its start, with a URL opener that only records
 * the addresses handed to it. The fixture sets the app's identity and store address; menu() then
 * adds the Links behaviour, fills in its two addresses and steps once so that it starts. A
 * provider, an overlay or a stored showAds value has to be in place before menu() is called,
 * because the start acts on them. Link tests compare the opener's list with the traced url events,
 * so a refused link appears in the trace alone.
 */
#include "game/Links.h"

#include <gtest/gtest.h>

#include "game/AppIdentity.h"
#include "tests/ads/interstitial_overlay.h"
#include "tests/ads/recording_provider.h"
#include "tests/game/game_world.h"
#include "tests/game/recording_url_opener.h"

using testing_support::GameWorld;
using testing_support::RecordingProvider;

namespace {

struct LinksTest : ::testing::Test {
  LinksTest() {
    h.add_records();
    h.world.service<net::UrlOpening>().set_opener(std::make_unique<testing_support::RecordingUrlOpener>(opened));
    auto& identity = h.world.service<AppIdentity>();
    identity.package_identifier = "com.example.pouch";
    identity.store_address = "https://store.example";
  }
  Links& menu() {
    auto& links = h.object("Links").add<Links>();
    links.PrivacyPolicyLink = "https://example.org/privacy";
    links.MoreGamesLink = "https://example.org/games";
    h.step();
    return links;
  }
  engine::GameObject& add_overlay() {
    // The helper is a temporary, but the canvas it makes lives in the world and can be used after
    // the helper is gone.
    engine::GameObject& canvas = *testing_support::InterstitialOverlay(h).canvas;
    h.step();
    return canvas;
  }
  GameWorld h;
  std::vector<std::string> opened;
};

struct LinkCase {
  const char* action;
  // A pointer to member lets one test body call each of the three link methods.
  void (Links::*call)();
  const char* url;
};

class LinkActions : public LinksTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkActions, PlayTheClickAndOpenTheirAddress) {
  auto& links = menu();
  (links.*GetParam().call)();
  // Exactly one cue, number 0, may sound for each call.
  EXPECT_EQ(h.cues(), std::vector<std::int64_t>{0});
  EXPECT_EQ(opened, std::vector<std::string>{GetParam().url});
  const auto urls = h.events("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].text("url"), GetParam().url);
  EXPECT_EQ(std::get<bool>(*urls[0].field("opened")), true);
}

INSTANTIATE_TEST_SUITE_P(Actions, LinkActions,
                         ::testing::Values(LinkCase{"RateUs", &Links::RateUs,
                                                    "https://store.example/store/apps/details?id=com.example.pouch"},
                                           LinkCase{"PrivacyPolicy", &Links::PrivacyPolicy,
                                                    "https://example.org/privacy"},
                                           LinkCase{"MoreGames", &Links::MoreGames, "https://example.org/games"}));

TEST_F(LinksTest, AnUnopenableLinkIsReportedAndNotHandedOn) {
  auto& links = menu();
  // A file address is refused: the event is still traced, with opened false, and nothing reaches
  // the opener.
  links.MoreGamesLink = "file:///etc/passwd";
  links.MoreGames();
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(h.events("url").size(), 1u);
  EXPECT_EQ(std::get<bool>(*h.events("url")[0].field("opened")), false);
}

TEST_F(LinksTest, AMenuStartAsksForBothSmallBannersInOrder) {
  auto& provider = h.object("Provider").add<RecordingProvider>();
  menu();
  EXPECT_EQ(provider.calls, (std::vector<std::string>{"Show_SmallBanner1", "Show_SmallBanner2"}));
}

TEST_F(LinksTest, WithoutAProviderOrARequestAMenuStartAsksForNothing) {
  // The overlay is there but showAds was never stored, so it must stay hidden.
  auto& overlay = add_overlay();
  menu();
  EXPECT_FALSE(overlay.active_self());
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST_F(LinksTest, AfterShowAdsEveryMenuStartAsksForTheInterstitialAndTheKeyStays) {
  auto& overlay = add_overlay();
  h.world.preferences().set_int("showAds", 5);
  // The second visit shows that the first did not use up the stored value.
  for (int visit = 0; visit < 2; ++visit) {
    auto& links = menu();
    EXPECT_TRUE(overlay.active_self()) << visit;
    h.run_for(3.1);
    EXPECT_FALSE(overlay.active_self()) << visit;
    // The old menu has to be gone before the next menu() call, so that each visit has one fresh
    // start.
    h.world.destroy(links.object());
    h.step();
  }
  EXPECT_EQ(h.world.preferences().get_int("showAds"), 5);
}

TEST_F(LinksTest, AShowAdsRequestWithoutAnOverlayIsSkipped) {
  h.world.preferences().set_int("showAds", 5);
  menu();
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

}  // namespace
