// The player's finger on the ad screens of a window: the close button once the
// ad may close, a click on the ad's body, the consent form's two answers, and a
// game that never hears a finger meant for the ad.
#include "platform/frame/ad_screen_input.h"

#include <gtest/gtest.h>

#include "platform/frame/ad_screen_layout.h"
#include "tests/platform/sdk/sdk_world.h"

namespace {

using engine::FingerAction;
using engine::Vec2;
using sdk_testing::SdkWorld;

// Sets the timings that the tests below lean on. The ad loads in 0.1 s, so it is up well within
// the 0.2 s that show_interstitial() runs. It may close after 2 of its 5 seconds, so a test that
// advances 2 s finds it closable but not yet over. `plan` is a reference into `profile`, so the
// edits are part of what is returned.
sdk::AdsProfile closable_after_two_seconds() {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  sdk::AdPlan& plan = profile.admob[sdk::AdFormat::interstitial];
  plan.load_seconds = 0.1;
  plan.show_seconds = 5;
  plan.closable_after = 2;
  return profile;
}

struct AdScreenInputTest : ::testing::Test {
  AdScreenInputTest() {
    w.world.screen().width = 1280;
    w.world.screen().height = 720;
    // Leaves closing to the finger, so an ad that goes away in these tests was closed by a tap.
    w.sdks.set_player_closes_ads(true);
  }
  // Loads the ad, shows it a frame later and returns with the game frozen behind it. A failed
  // ASSERT here leaves only this helper, not the test that called it.
  void show_interstitial() {
    w.sdks.admob().load_interstitial("int", {}, [this](const sdk::LoadResult<sdk::InterstitialAd>& r) {
      // The result is captured by copy because `r` is a reference to the callback's argument,
      // while the inner lambda runs a frame later.
      w.sdks.admob().run_in_next_frame([r] { r.ad->show(); });
    });
    w.run_for(0.2);
    ASSERT_TRUE(w.sdks.game_frozen());
  }
  // Finger down and up at `p`; whether the ad screen took both.
  bool tap(Vec2 p) {
    const bool down = input.take(w.world, {FingerAction::down, p});
    const bool up = input.take(w.world, {FingerAction::up, p});
    // Whoever gets the down must get the up as well. A split pair fails here, whatever the caller
    // expects of the result.
    EXPECT_EQ(down, up);
    return down && up;
  }
  // Works out the layout afresh from the ad as it is now, so a call after advance() sees a close
  // button that an earlier one did not. It dereferences the shown ad, so call it only while one is
  // up.
  frame::FullScreenAdLayout layout() const {
    return frame::full_screen_ad_layout(1280, 720, *w.sdks.shown_ad());
  }

  SdkWorld w{closable_after_two_seconds()};
  // Kept for the whole test because a press spans several take() calls: what an up means depends
  // on the down before it.
  frame::AdScreenInput input;
};

TEST_F(AdScreenInputTest, WithoutAnAdEveryFingerIsTheGames) {
  EXPECT_FALSE(tap({640, 360}));
}

TEST_F(AdScreenInputTest, TheCloseButtonAppearsOnlyOnceTheAdMayClose) {
  show_interstitial();
  EXPECT_FALSE(layout().close_button.has_value());
  // With the fraction of a second already run, this passes the 2 s mark and stays short of the 5 s
  // end, so the ad is still there to be closed by hand.
  w.sdks.advance(2.0);
  ASSERT_TRUE(layout().close_button.has_value());
  // The layout is read before the tap is made, while the ad is still up; after the tap there is no
  // ad to lay out.
  EXPECT_TRUE(tap(layout().close_button->centre()));
  EXPECT_FALSE(w.sdks.game_frozen());
  EXPECT_TRUE(w.saw("admob interstitial int closed"));
}

TEST_F(AdScreenInputTest, ATapOnTheAdsBodyIsAClickAndLeavesItUp) {
  show_interstitial();
  EXPECT_TRUE(tap(layout().card.centre()));
  EXPECT_TRUE(w.saw("admob interstitial int clicked"));
  EXPECT_TRUE(w.sdks.game_frozen());
}

TEST_F(AdScreenInputTest, ATapBesideTheAdDoesNothingButNeverReachesTheGame) {
  show_interstitial();
  // A corner of the screen, away from the card. The finger is taken although nothing comes of it,
  // so it cannot act on the frozen game behind.
  EXPECT_TRUE(tap({5, 5}));
  EXPECT_FALSE(w.saw("admob interstitial int clicked"));
  EXPECT_TRUE(w.sdks.game_frozen());
}

TEST_F(AdScreenInputTest, APressCountsOnlyWhereItBothBeganAndEnded) {
  show_interstitial();
  w.sdks.advance(2.0);
  // The ad is already closable here, so a lone tap at this point would close it. That makes the
  // start of the press on the card the only reason it stays up.
  const Vec2 close = layout().close_button->centre();
  EXPECT_TRUE(input.take(w.world, {FingerAction::down, layout().card.centre()}));
  EXPECT_TRUE(input.take(w.world, {FingerAction::move, close}));
  EXPECT_TRUE(input.take(w.world, {FingerAction::up, close}));
  // Still frozen means the lift on the button did not close the ad, and the missing trace line
  // below means the start on the card was no click either.
  EXPECT_TRUE(w.sdks.game_frozen());
  EXPECT_FALSE(w.saw("admob interstitial int clicked"));
}

TEST_F(AdScreenInputTest, APressBegunInTheGameStaysWithTheGameWhenAnAdComesUp) {
  // The owner of a press is settled at its down. With no ad up yet the game gets it, and keeps the
  // move and the up even though the ad covers that point by then.
  EXPECT_FALSE(input.take(w.world, {FingerAction::down, {640, 360}}));
  show_interstitial();
  EXPECT_FALSE(input.take(w.world, {FingerAction::move, {650, 360}}));
  EXPECT_FALSE(input.take(w.world, {FingerAction::up, {650, 360}}));
  EXPECT_TRUE(tap({640, 360})) << "the next press is the ad's";
}

struct Answer {
  const char* name;
  // A pointer to member, so that one test body can pick either button out of a layout it computes
  // itself.
  frame::ScreenRect frame::ConsentDialogLayout::*button;
  const char* answered;  // the trace's answer
};

struct ConsentAnswer : ::testing::TestWithParam<Answer> {};

TEST_P(ConsentAnswer, EachButtonGivesItsAnswerAndUnfreezesTheGame) {
  sdk::AdsProfile profile = sdk::profile_named("consent");
  // The profile is set to the opposite of the expected answer: false for "consent", true for
  // "do_not_consent". An answer taken from the profile instead of the tap would therefore fail the
  // test.
  profile.consent.consents = GetParam().answered != std::string("consent");  // a headless run would answer otherwise
  SdkWorld w(profile);
  w.world.screen().width = 1280;
  w.world.screen().height = 720;
  w.sdks.set_player_closes_ads(true);
  sdk::ConsentRequestParameters parameters;
  parameters.debug.geography = sdk::DebugGeography::eea;
  // The form can be loaded only from the update's callback and shown only from the load's, so the
  // calls are nested. `w` is captured by reference, which holds because the callbacks run inside
  // this test's run_for().
  w.sdks.consent().update_consent_info(parameters, [&](const std::optional<sdk::FormError>&) {
    w.sdks.consent().load_form([](std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>&) {
      form->show([](const std::optional<sdk::FormError>&) {});
    });
  });
  w.run_for(0.7);
  ASSERT_TRUE(w.sdks.game_frozen());
  // Five more seconds without a finger show that the form does not answer itself.
  w.run_for(5);
  ASSERT_TRUE(w.sdks.game_frozen()) << "in a window only the player answers";
  frame::AdScreenInput input;
  // The size has to match the screen set above, or the finger would land beside the button.
  const frame::ScreenRect button = frame::consent_dialog_layout(1280, 720).*GetParam().button;
  EXPECT_TRUE(input.take(w.world, {FingerAction::down, button.centre()}));
  EXPECT_TRUE(input.take(w.world, {FingerAction::up, button.centre()}));
  EXPECT_FALSE(w.sdks.game_frozen());
  // Looks for both answers, so the test also fails if the other one is traced as well.
  for (const std::string answer : {"consent", "do_not_consent"})
    EXPECT_EQ(w.saw("consent consent_form  answered:" + answer), answer == GetParam().answered) << answer;
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConsentAnswer,
                         ::testing::Values(Answer{"Consent", &frame::ConsentDialogLayout::consent_button, "consent"},
                                           Answer{"DoNotConsent", &frame::ConsentDialogLayout::refuse_button,
                                                  "do_not_consent"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnchorCase {
  sdk::BannerAnchor anchor;
  sdk::BannerSize size;
  frame::ScreenRect expected;
};

struct BannerPlace : ::testing::TestWithParam<AnchorCase> {};

// At 720 pixels high a density-independent pixel is 2 pixels: 640 x 100 and 600 x 500.
TEST_P(BannerPlace, SitsAtItsAnchorAtThePhonesDensity) {
  // Checks position and size together, since a wrong size would also shift a banner that hangs
  // from the right, the bottom or the middle.
  const frame::ScreenRect r = frame::banner_rect(1280, 720, {"unit", GetParam().size, GetParam().anchor, true});
  EXPECT_FLOAT_EQ(r.x, GetParam().expected.x);
  EXPECT_FLOAT_EQ(r.y, GetParam().expected.y);
  EXPECT_FLOAT_EQ(r.width, GetParam().expected.width);
  EXPECT_FLOAT_EQ(r.height, GetParam().expected.height);
}

using sdk::BannerAnchor;
using sdk::BannerSize;
// y runs down from the top, so a bottom banner starts at 720 - 100 = 620 and a right one at 1280 -
// 640 = 640. Centring halves what is left over: (1280 - 640) / 2 = 320, and for the rectangle
// (1280 - 600) / 2 = 340 and (720 - 500) / 2 = 110.
INSTANTIATE_TEST_SUITE_P(
    Anchors, BannerPlace,
    ::testing::Values(AnchorCase{BannerAnchor::top, BannerSize::standard, {320, 0, 640, 100}},
                      AnchorCase{BannerAnchor::bottom, BannerSize::standard, {320, 620, 640, 100}},
                      AnchorCase{BannerAnchor::top_left, BannerSize::standard, {0, 0, 640, 100}},
                      AnchorCase{BannerAnchor::top_right, BannerSize::standard, {640, 0, 640, 100}},
                      AnchorCase{BannerAnchor::bottom_left, BannerSize::standard, {0, 620, 640, 100}},
                      AnchorCase{BannerAnchor::bottom_right, BannerSize::standard, {640, 620, 640, 100}},
                      AnchorCase{BannerAnchor::center, BannerSize::medium_rectangle, {340, 110, 600, 500}}));

struct CountdownCase {
  double seconds_left;
  const char* text;
};

struct Countdown : ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, CountsWholeSecondsUpAndThenSaysTheAdHasFinished) {
  sdk::ShownAdView view{sdk::kAdmobNetwork, "rewarded", "unit", GetParam().seconds_left, false};
  EXPECT_EQ(frame::ad_countdown(view), GetParam().text);
}

// Part seconds round up: 4.2 reads as 5 and 0.01 still as 1, so the text never shows 0 s and
// changes to finished only when nothing is left.
INSTANTIATE_TEST_SUITE_P(Seconds, Countdown,
                         ::testing::Values(CountdownCase{5, "Ad ends in 5 s"}, CountdownCase{4.2, "Ad ends in 5 s"},
                                           CountdownCase{0.01, "Ad ends in 1 s"}, CountdownCase{0, "Ad finished"}));

TEST(AdTitle, NamesTheNetworkAndTheFormatAsAPersonWould) {
  // The space after the escaped bytes matters: a hex escape takes in every hex digit that follows,
  // so a letter such as the A of "App" directly behind it would become part of it.
  EXPECT_EQ(frame::ad_title({sdk::kVexaNetwork, "rewarded", "u", 1, false}), "Vexa \xC2\xB7 Rewarded video");
  EXPECT_EQ(frame::ad_title({sdk::kAdmobNetwork, "app_open", "u", 1, false}), "AdMob \xC2\xB7 App open");
}

}  // namespace
