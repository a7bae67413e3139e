// The pace of interstitials, through the game's one request: the overlay, the
// provider and the sandbox networks of a run, stepped with the fixed time step.
// At most one interstitial in each pace, none in a level's quiet start, none
// while a finger is down (the request waits for it to lift), and the "Loading
// ad" card only when an interstitial is on its way.
#include "ads/InterstitialPace.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/adsManager.h"
#include "ads/callingAdsFun.h"
#include "tests/ads/admob_world.h"
#include "tests/support/case_name.h"

namespace {

using admob_testing::AdmobWorld;

constexpr const char* kOpened = "admob interstitial prod/int opened";
constexpr const char* kLoad = "admob interstitial prod/int load";

sdk::AdsProfile paced(double pace_seconds, const char* base = "fill") {
  sdk::AdsProfile profile = sdk::profile_named(base);
  profile.interstitial_pace_seconds = pace_seconds;
  return profile;
}

// The run's persistent overlay as the start-up scene makes it: a card, and the
// ad object that loads the interstitial when shown and shows it when hidden.
struct PacedWorld : AdmobWorld {
  explicit PacedWorld(const sdk::AdsProfile& profile) : AdmobWorld(profile) {
    world.build([&] {
      engine::GameObject& root = object("AdsManager");
      card = &object("AdCanvas", &root);
      engine::GameObject& ads = object("AdsObject", &root);
      ads.add<callingAdsFun>();
      card->set_active(false);
      ads.set_active(false);
      auto& overlay = root.add<adsManager>();
      overlay.canvasObject = card->ref();
      overlay.adsObject = ads.ref();
    });
    step();
  }

  // An interstitial loaded, as an earlier request leaves one.
  void preload() {
    manager->LoadInterstitialAd();
    run_for(1.5);
  }
  // The game asks, and the seconds the card and any ad take go by.
  void ask_and_let_it_run() {
    request_interstitial(world);
    run_for(3.5);
    run_until_closed();
  }
  void finger(bool down) { world.input().set_finger(down, {500, 500}); }

  engine::GameObject* card = nullptr;
};

struct PaceCase {
  const char* name;
  double pace_seconds;
  int shown_of_five;  // asked every 30 s, each time with an interstitial loaded
};

class PaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceTest, ShowsAtMostOneInterstitialInEachPace) {
  PacedWorld w(paced(GetParam().pace_seconds));
  for (int ask = 0; ask < 5; ++ask) {
    const double started = w.world.time().game_time;
    w.preload();
    w.ask_and_let_it_run();
    w.run_for(30 - (w.world.time().game_time - started));
  }
  EXPECT_EQ(w.count_ad(kOpened), GetParam().shown_of_five);
  EXPECT_EQ(w.logged("Interstitial skipped, paced: "), GetParam().shown_of_five < 5);
}

INSTANTIATE_TEST_SUITE_P(Paces, PaceTest,
                         ::testing::Values(PaceCase{"OneAMinuteByDefault", 60, 2},
                                           PaceCase{"APaceShorterThanTheAsking", 20, 5},
                                           PaceCase{"NoPaceLetsEveryRequestThrough", 0, 5}),
                         testing_support::CaseName{});

TEST(InterstitialPace, ASkippedRequestSaysHowLongAgoTheLastOneWas) {
  PacedWorld w(paced(60));
  w.preload();
  w.ask_and_let_it_run();
  w.run_for(20);
  w.preload();
  w.ask_and_let_it_run();
  EXPECT_EQ(w.count_ad(kOpened), 1);
  EXPECT_TRUE(w.logged("Interstitial skipped, paced: 2")) << "some 25 s after the first one opened";
  EXPECT_TRUE(w.logged("one in 60 s at most"));
}

TEST(InterstitialPace, ARequestThePaceTurnsAwayLoadsTheNextInterstitial) {
  PacedWorld w(paced(60));
  w.preload();
  w.ask_and_let_it_run();
  const int loads = w.count_ad(kLoad);
  w.run_for(10);
  request_interstitial(w.world);
  EXPECT_EQ(w.count_ad(kLoad), loads + 1);
  w.run_for(55);
  request_interstitial(w.world);
  EXPECT_TRUE(w.card->active_self()) << "the one loaded while paced is there to show";
  w.run_for(3.5);
  w.run_until_closed();
  EXPECT_EQ(w.count_ad(kOpened), 2);
}

struct QuietStartCase {
  const char* name;
  double pace_seconds;
  double asked_after_level_start;
  bool shown;
};

class QuietStartTest : public ::testing::TestWithParam<QuietStartCase> {};

TEST_P(QuietStartTest, NoInterstitialInTheFirstThirdOfThePaceOfALevel) {
  PacedWorld w(paced(GetParam().pace_seconds));
  interstitial_pace::level_started(w.world);
  w.preload();
  w.run_for(GetParam().asked_after_level_start - 1.5);
  w.ask_and_let_it_run();
  EXPECT_EQ(w.count_ad(kOpened), GetParam().shown ? 1 : 0);
  EXPECT_EQ(w.logged("Interstitial skipped, quiet start: the level began "), !GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    LevelStarts, QuietStartTest,
    ::testing::Values(QuietStartCase{"ThreeSecondsIn", 60, 3, false}, QuietStartCase{"NineteenSecondsIn", 60, 19, false},
                      QuietStartCase{"TwentyOneSecondsIn", 60, 21, true},
                      QuietStartCase{"AShorterPaceHasAShorterQuietStart", 30, 11, true},
                      QuietStartCase{"NoPaceNoQuietStart", 0, 3, true}),
    testing_support::CaseName{});

// A finger on the screen is a gesture under way: the request waits until it
// lifts, and is then decided like any other.
TEST(InterstitialPace, ARequestWhileAFingerIsDownWaitsForItToLift) {
  PacedWorld w(paced(60));
  w.preload();
  w.finger(true);
  request_interstitial(w.world);
  request_interstitial(w.world);
  w.run_for(6);
  EXPECT_FALSE(w.card->active_self());
  EXPECT_EQ(w.count_ad(kOpened), 0);
  w.finger(false);
  w.step(2);
  EXPECT_TRUE(w.card->active_self());
  w.run_for(3.5);
  w.run_until_closed();
  EXPECT_EQ(w.count_ad(kOpened), 1) << "the two requests made under the finger are one";
}

TEST(InterstitialPace, ARequestHeldUnderTheFingerIsPacedWhenItLifts) {
  PacedWorld w(paced(60));
  w.preload();
  w.ask_and_let_it_run();
  w.preload();
  w.finger(true);
  request_interstitial(w.world);
  w.run_for(1);
  w.finger(false);
  w.step(2);
  EXPECT_FALSE(w.card->active_self());
  EXPECT_TRUE(w.logged("Interstitial skipped, paced: "));
  EXPECT_EQ(w.count_ad(kOpened), 1);
}

TEST(InterstitialPace, WithoutAPaceAFingerHoldsNothingBack) {
  PacedWorld w(paced(0));
  w.preload();
  w.finger(true);
  request_interstitial(w.world);
  EXPECT_TRUE(w.card->active_self());
}

// The card says an ad is loading; it shows only when one is.
struct CardCase {
  const char* name;
  const char* profile;
  double loaded_for;  // seconds between the load and the request; < 0: nothing asked to load
  bool card;
};

class LoadingCardTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(LoadingCardTest, ShowsOnlyWhileAnInterstitialIsLoadedOrLoading) {
  PacedWorld w(paced(60, GetParam().profile));
  if (GetParam().loaded_for >= 0) {
    w.manager->LoadInterstitialAd();
    w.run_for(GetParam().loaded_for);
  }
  const int loads_before = w.count_ad(kLoad);
  request_interstitial(w.world);
  EXPECT_EQ(w.card->active_self(), GetParam().card);
  EXPECT_EQ(w.logged("Loading ad card skipped: no interstitial is loaded or loading"), !GetParam().card);
  if (!GetParam().card && std::string(GetParam().profile) != "offline") {
    EXPECT_EQ(w.count_ad(kLoad), loads_before + 1) << "the request goes on: the next one finds an ad";
  }
}

INSTANTIATE_TEST_SUITE_P(Networks, LoadingCardTest,
                         ::testing::Values(CardCase{"Loaded", "fill", 1.5, true},
                                           CardCase{"StillLoading", "slow", 1, true},
                                           CardCase{"NothingAskedFor", "fill", -1, false},
                                           CardCase{"NoFill", "admob-nofill", 1.5, false},
                                           CardCase{"Offline", "offline", -1, false}),
                         testing_support::CaseName{});

}  // namespace
