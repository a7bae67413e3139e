// The app-open ad: loaded at start, shown on request while it is younger than
// 4 hours by the UTC clock (a test clock here), once at a time, loaded again
// after it closed or failed, and after a failed load tried again later.
#include "ads/appOpenManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/object.h"
#include "tests/platform/sdk/sdk_world.h"

namespace {

using namespace std::chrono_literals;
using sdk_testing::SdkWorld;

constexpr const char* kUnit = "app-open-unit";

// Fixes the times the tests below count on: a load takes 1 s and a shown ad lasts 5 s. With fills
// false, the load fails instead.
sdk::AdsProfile app_open_profile(bool fills = true) {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  sdk::AdPlan& plan = profile.admob[sdk::AdFormat::app_open];
  plan.load_seconds = 1.0;
  plan.show_seconds = 5.0;
  plan.fills = fills;
  return profile;
}

struct AppOpenTest : ::testing::Test {
  explicit AppOpenTest(sdk::AdsProfile profile = app_open_profile()) : w(profile) {}

  // The unit, the test flag and the clock are set before the first step, in which the manager
  // starts and loads. The clock reads the fixture's now at each call, so a test ages an ad by
  // changing that field.
  appOpenManager& add_manager(const std::string& name = "AppOpen", bool test_ads = false) {
    auto& manager = w.object(name).add<appOpenManager>();
    manager.Admob_App_Open = kUnit;
    manager.TestAds = test_ads;
    manager.utc_now = [this] { return now; };
    return manager;
  }
  int count(const std::string& ad_event) const {
    const std::vector<std::string> events = w.ad_events();
    return static_cast<int>(std::count(events.begin(), events.end(), ad_event));
  }
  int loads() const { return count(std::string("admob app_open ") + kUnit + " load"); }
  int shows() const { return count(std::string("admob app_open ") + kUnit + " show"); }
  // The manager starts and its first ad arrives.
  appOpenManager& loaded_manager() {
    appOpenManager& manager = add_manager();
    // Just past the 1 s load, so the ad has arrived and its age counts from the present value of
    // now.
    w.run_for(1.1);
    EXPECT_EQ(w.count_lines("App open ad loaded"), 1);
    return manager;
  }

  SdkWorld w;
  // A fixed moment that moves only when a test moves it, so stepping frames doesn't age an ad.
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000h;
};

TEST_F(AppOpenTest, StartsByLoadingOneAdForItsUnit) {
  add_manager();
  w.step();
  EXPECT_EQ(loads(), 1);
  EXPECT_EQ(w.count_lines("load"), 1);
  // The manager is registered under the AppOpenRequest type, and that is how it is looked up here.
  EXPECT_EQ(engine::instance_of<AppOpenRequest>(w.world).get(), w.world.find("AppOpen")->get<appOpenManager>());
}

// The age is added to the clock after the load, and shown says whether a request at that age may
// open the ad.
struct AgeCase {
  const char* name;
  std::chrono::system_clock::duration age;
  bool shown;
};

struct AvailabilityWindow : AppOpenTest, ::testing::WithParamInterface<AgeCase> {};

// The limit is exclusive: at 4 h less one second the ad still opens, at exactly 4 h it doesn't.
TEST_P(AvailabilityWindow, AnAdIsShownOnlyWhileYoungerThanFourHours) {
  appOpenManager& manager = loaded_manager();
  now += GetParam().age;
  manager.ShowAdIfAvailable();
  // The request writes its line even when the ad is too old, so this count doesn't tell whether
  // anything opened.
  EXPECT_EQ(w.count_lines("show"), 1);
  EXPECT_EQ(shows(), GetParam().shown ? 1 : 0);
  EXPECT_EQ(w.sdks.game_frozen(), GetParam().shown);
  EXPECT_EQ(loads(), 1) << "a show request never loads";
}

INSTANTIATE_TEST_SUITE_P(Ages, AvailabilityWindow,
                         ::testing::Values(AgeCase{"JustLoaded", 0s, true},
                                           AgeCase{"ThreeHoursFiftyNine", 3h + 59min, true},
                                           AgeCase{"ASecondShortOfFourHours", 4h - 1s, true},
                                           AgeCase{"ExactlyFourHours", 4h, false},
                                           AgeCase{"FiveHours", 5h, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppOpenTest, WithoutALoadedAdAShowRequestDoesNothing) {
  appOpenManager& manager = add_manager();
  // One step starts the load, which needs a full second, so the request below finds no ad yet.
  w.step();
  manager.ShowAdIfAvailable();
  EXPECT_EQ(shows(), 0);
  EXPECT_FALSE(w.sdks.game_frozen());
}

TEST_F(AppOpenTest, AShowRequestWhileTheAdIsShowingDoesNothing) {
  appOpenManager& manager = loaded_manager();
  manager.ShowAdIfAvailable();
  w.step();  // the impression reaches the manager
  EXPECT_EQ(w.count_lines("Displayed app open ad"), 1);
  EXPECT_EQ(w.count_lines("Recorded ad impression"), 1);
  manager.ShowAdIfAvailable();
  manager.ShowAdIfAvailable();
  EXPECT_EQ(shows(), 1);
  // The repeated requests are turned away by the manager itself; had they reached the network,
  // they would have left a show or a show_failed event.
  EXPECT_EQ(count(std::string("admob app_open ") + kUnit + " show_failed"), 0);
}

TEST_F(AppOpenTest, AClosedAdIsGoneUntilTheNextOneHasLoaded) {
  appOpenManager& manager = loaded_manager();
  manager.ShowAdIfAvailable();
  w.run_for(5.1);  // headless, the ad closes itself after its 5 s
  EXPECT_FALSE(w.sdks.game_frozen());
  EXPECT_EQ(w.count_lines("Closed app open ad"), 1);
  // The second load starts on closing, without a request from the game.
  EXPECT_EQ(loads(), 2);
  manager.ShowAdIfAvailable();
  EXPECT_EQ(shows(), 1) << "no ad between the close and the next load";
  w.run_for(1.1);
  EXPECT_EQ(w.count_lines("App open ad loaded"), 2);
  manager.ShowAdIfAvailable();
  EXPECT_EQ(shows(), 2);
}

TEST_F(AppOpenTest, AnAdThatFailsToShowIsDroppedAndANewOneLoaded) {
  appOpenManager& manager = loaded_manager();
  // Something else is on the phone's screen, so the app-open ad cannot open.
  w.sdks.admob().load_interstitial("other", {}, [&](const sdk::LoadResult<sdk::InterstitialAd>& r) {
    // The lambda keeps its own copy of the ad handle, because the load result is only a reference
    // passed to the callback and the show happens a frame later.
    w.sdks.admob().run_in_next_frame([ad = r.ad] { ad->show(); });
  });
  // Both ads load in the same 1.1 s: the other one must be on screen, as the freeze confirms,
  // before the app-open ad is requested.
  w.run_for(1.1);
  ASSERT_TRUE(w.sdks.game_frozen());
  manager.ShowAdIfAvailable();
  w.step();
  EXPECT_EQ(count(std::string("admob app_open ") + kUnit + " show_failed"), 1);
  EXPECT_EQ(loads(), 2);
  EXPECT_EQ(w.count_lines("Displayed app open ad"), 0);
  manager.ShowAdIfAvailable();
  // The failed attempt is itself the one show counted. The replacement is still loading, so this
  // request has nothing to open.
  EXPECT_EQ(shows(), 1) << "the failed ad is gone";
}

// Reuses the whole fixture with a profile whose app-open loads all fail.
struct AppOpenWithoutFill : AppOpenTest {
  AppOpenWithoutFill() : AppOpenTest(app_open_profile(false)) {}
};

// The times add up from the start: the first load fails at 1 s, so the retry is due at 11 s. The
// checks at 10.95 s and 11.15 s bracket it. That load fails at 12 s, the doubled wait ends at 32
// s, and the checks at 31.15 s and 32.15 s bracket the third load.
TEST_F(AppOpenWithoutFill, AFailedLoadIsTriedAgainAfterTenSecondsThenTwiceAsLongEachTime) {
  add_manager();
  w.run_for(1.05);  // the first load fails after its second
  EXPECT_EQ(loads(), 1);
  EXPECT_TRUE(w.logged("trying again in 10 s"));
  w.run_for(9.9);
  EXPECT_EQ(loads(), 1);
  w.run_for(0.2);
  EXPECT_EQ(loads(), 2);
  w.run_for(1.0);
  EXPECT_TRUE(w.logged("trying again in 20 s"));
  w.run_for(19.0);
  EXPECT_EQ(loads(), 2);
  w.run_for(1.0);
  EXPECT_EQ(loads(), 3);
  EXPECT_EQ(w.count_lines("App open ad loaded"), 0);
}

TEST_F(AppOpenTest, WithTestAdsTheNetworksTestUnitIsUsed) {
  add_manager("AppOpen", true);
  w.step();
  // The unit given to the manager is still set, so zero loads for it shows that the flag overrides
  // it.
  EXPECT_EQ(loads(), 0);
  EXPECT_EQ(count(std::string("admob app_open ") + appOpenManager::kTestUnit + " load"), 1);
}

TEST_F(AppOpenTest, ALaterManagerDestroysItsObjectWithoutLoading) {
  add_manager("First");
  // The first manager has to start before the second is added, since the one that comes later is
  // the one that goes.
  w.step();
  add_manager("Second");
  w.step();
  // Both managers have the same unit, so a load by the second would raise this count to 2.
  EXPECT_EQ(loads(), 1);
  EXPECT_EQ(w.world.find("Second"), nullptr);
  EXPECT_NE(w.world.find("First"), nullptr);
}

TEST_F(AppOpenTest, ALoadThatEndsAfterTheManagerIsGoneIsSkippedWithAWarning) {
  add_manager();
  w.step();
  // The load is under way here and is not cancelled: its report still arrives during the run below
  // and finds no manager.
  w.world.destroy(*w.world.find("AppOpen"));
  w.run_for(1.1);
  EXPECT_EQ(w.count_lines("App open ad loaded"), 0);
  EXPECT_TRUE(w.logged("App open ad report skipped: its manager is gone"));
  // Exactly one warning, so the single late report is neither dropped silently nor announced
  // twice.
  EXPECT_EQ(w.count_log(engine::LogLevel::warning), 1);
}

TEST_F(AppOpenTest, ItsObjectSurvivesSceneChanges) {
  w.world.scenes().add("One", [](engine::World&) {});
  w.world.scenes().add("Two", [](engine::World&) {});
  w.world.load_scene_now(0);
  // The object is created while scene One is current, so it would go with that scene if it were
  // not persistent.
  add_manager();
  w.step();
  w.world.load_scene("Two");
  w.step(2);
  EXPECT_NE(w.world.find("AppOpen"), nullptr);
}

}  // namespace
