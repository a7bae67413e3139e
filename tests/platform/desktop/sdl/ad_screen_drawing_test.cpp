// What the player sees of the ad networks, drawn off screen over a green game:
// a full-screen test ad with its badge and (once it may close) its close button,
// a test banner at its anchor, and the consent form as a dialog.
#include "platform/frame/ad_screen_frame.h"
#include "platform/frame/ad_screen_layout.h"
#include "platform/frame/app_title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/ad_sdks.h"
#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using frame::ScreenRect;
using desktop_testing::describe;
using desktop_testing::near;
using desktop_testing::pixel_of;
using desktop_testing::Rgba;

// The same green as the "Game" image, here in bytes from 0 to 255 where the image takes fractions
// from 0 to 1.
constexpr Rgba kGreen{0, 255, 0, 255};

// Turns the layout code's colour type into the fixture's, so that near can compare the two.
Rgba rgba(frame::Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

// Fills the canvas with green and lays ads over it. Tests take positions from the same layout
// functions for a 1920 x 1080 screen and then sample single pixels, so they hold no coordinates of
// their own for cards, badges or buttons.
class AdScreenDrawingTest : public desktop_testing::DrawFixture {
 protected:
  explicit AdScreenDrawingTest(sdk::AdsProfile profile = quick_profile()) : sdks(h.world.service<sdk::AdSdks>()) {
    sdks.configure(profile, "");
    sdks.set_player_closes_ads(true);
    solid("Game", {0, 0}, ui::Canvas::kReference, {0, 1, 0, 1});
  }
  // Static because it is the constructor's default argument, which is evaluated before there is an
  // object. The shortened plans keep the tests brief: an ad loads in 0.1 seconds and may be closed
  // after 1.
  static sdk::AdsProfile quick_profile() {
    sdk::AdsProfile profile = sdk::profile_named("fill");
    for (auto& [format, plan] : profile.admob) {
      plan.load_seconds = 0.1;
      plan.closable_after = 1;
    }
    return profile;
  }
  // The ad is shown from the next frame and not from inside the load callback. The result is
  // captured by copy because the callback's reference need not last that long. Needs a profile
  // that delivers an ad, since r.ad is used without a check.
  void show_interstitial() {
    sdks.admob().load_interstitial("int", {}, [this](const sdk::LoadResult<sdk::InterstitialAd>& r) {
      sdks.admob().run_in_next_frame([r] { r.ad->show(); });
    });
    // Long enough for the 0.1 seconds of loading and the frame that shows the ad, yet well short
    // of the second after which it may close.
    h.run_for(0.2);
    ASSERT_TRUE(sdks.game_frozen());
  }
  Rgba at(SDL_Surface* s, engine::Vec2 p) { return pixel_of(s, static_cast<int>(p.x), static_cast<int>(p.y)); }
  // A point just inside the rectangle's top left corner, clear of any text.
  static engine::Vec2 corner(const ScreenRect& r) { return {r.x + 3, r.y + 3}; }
  // Needs an ad on screen, as shown_ad is dereferenced. The layout is computed afresh on each call
  // because the close button appears in it only with time.
  frame::FullScreenAdLayout layout() const { return frame::full_screen_ad_layout(1920, 1080, *sdks.shown_ad()); }

  sdk::AdSdks& sdks;
};

// The baseline for the other tests: the corner at (5, 5) is plain green here and must be darker
// under an ad or a form.
TEST_F(AdScreenDrawingTest, WithoutAdsTheGameIsAllThereIs) {
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {960, 540}), kGreen));
  EXPECT_TRUE(near(at(s, {5, 5}), kGreen));
}

TEST_F(AdScreenDrawingTest, AShownAdIsAMarkedTestAdOverTheDimmedGame) {
  show_interstitial();
  SDL_Surface* s = draw();
  const frame::FullScreenAdLayout l = layout();
  const Rgba behind = at(s, {5, 5});
  EXPECT_LT(behind.g, 100) << describe(behind) << ": the game is dimmed";
  EXPECT_GT(behind.g, behind.r) << describe(behind) << ": but still shows through";
  EXPECT_TRUE(near(at(s, corner(l.card)), rgba(frame::ad_colours::kAdmobCard))) << describe(at(s, corner(l.card)));
  EXPECT_TRUE(near(at(s, corner(l.badge)), rgba(frame::ad_colours::kTestBadge))) << describe(at(s, corner(l.badge)));
  // The badge's words are drawn on it.
  bool lettered = false;
  // Where the letters fall is not known, so the middle row of the badge is scanned for one pixel
  // near the text colour. The wider tolerance of 40 allows for softened letter edges.
  for (float x = l.badge.x; x < l.badge.x + l.badge.width; x += 1)
    lettered |= near(at(s, {x, l.badge.centre().y}), rgba(frame::ad_colours::kBadgeText), 40);
  EXPECT_TRUE(lettered);
  EXPECT_FALSE(l.close_button.has_value());
}

TEST_F(AdScreenDrawingTest, TheCloseButtonIsDrawnOnceTheAdMayClose) {
  show_interstitial();
  // Moves the ad clock alone past closable_after, which is 1. The layout has to be taken after
  // this or it would hold no close button.
  sdks.advance(1.0);
  const frame::FullScreenAdLayout l = layout();
  ASSERT_TRUE(l.close_button.has_value());
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, corner(*l.close_button)), rgba(frame::ad_colours::kCloseButton)))
      << describe(at(s, corner(*l.close_button)));
  EXPECT_TRUE(near(at(s, l.close_button->centre()), rgba(frame::ad_colours::kCloseCross), 60))
      << describe(at(s, l.close_button->centre()));
}

TEST_F(AdScreenDrawingTest, AShownBannerWithAnAdIsAMarkedTestBannerAtItsAnchor) {
  auto banner = sdks.admob().create_banner("small", sdk::BannerSize::standard, sdk::BannerAnchor::top_right);
  banner->load({});
  h.run_for(0.2);
  // Repeats the settings the banner was created with, so the expected place comes from the layout
  // code. For top_right the right edge is at 1920 and the top at 0.
  const frame::BannerLayout l =
      frame::banner_layout(1920, 1080, {"small", sdk::BannerSize::standard, sdk::BannerAnchor::top_right, true});
  const ScreenRect& r = l.banner;
  EXPECT_EQ(r.x + r.width, 1920.0f);
  EXPECT_EQ(r.y, 0.0f);
  // The ad has been loaded by now but show has not been called, so the game's green is still where
  // the badge will be.
  EXPECT_TRUE(near(at(draw(), corner(l.badge)), kGreen)) << "a hidden banner is not drawn";
  banner->show();
  SDL_Surface* s = draw();
  EXPECT_TRUE(near(at(s, {r.x + r.width - 10, r.y + r.height / 2}), rgba(frame::ad_colours::kBanner)));
  EXPECT_TRUE(near(at(s, corner(l.badge)), rgba(frame::ad_colours::kTestBadge))) << "its TEST AD badge";
  EXPECT_TRUE(near(at(s, {r.x - 5, r.y + 5}), kGreen)) << "beside it, the game";
}

struct ConsentDrawingTest : AdScreenDrawingTest {
  ConsentDrawingTest() : AdScreenDrawingTest(sdk::profile_named("consent")) {}
  // A player in the EEA is asked: the form is shown.
  void show_the_form() {
    // The steps form a chain: the consent information is updated, its callback loads the form, and
    // that callback shows it. The 0.7 seconds run below have to cover both waits.
    sdk::ConsentRequestParameters parameters;
    parameters.debug.geography = sdk::DebugGeography::eea;
    sdks.consent().update_consent_info(parameters, [this](const std::optional<sdk::FormError>&) {
      sdks.consent().load_form([](std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>&) {
        form->show([](const std::optional<sdk::FormError>&) {});
      });
    });
    h.run_for(0.7);
  }
};

TEST_F(ConsentDrawingTest, TheConsentFormIsADialogWithItsTwoAnswers) {
  show_the_form();
  ASSERT_TRUE(sdks.game_frozen());
  SDL_Surface* s = draw();
  const frame::ConsentDialogLayout l = frame::consent_dialog_layout(1920, 1080);
  EXPECT_TRUE(near(at(s, corner(l.dialog)), rgba(frame::ad_colours::kDialog)));
  EXPECT_TRUE(near(at(s, corner(l.consent_button)), rgba(frame::ad_colours::kConsentButton)));
  EXPECT_TRUE(near(at(s, corner(l.refuse_button)), rgba(frame::ad_colours::kRefuseButton)));
  EXPECT_LT(at(s, {5, 5}).g, 100) << "the game behind it is dimmed";
}

// The platform knows no game: the form asks in the name the run gives it.
TEST_F(ConsentDrawingTest, TheFormAsksInTheGamesName) {
  // Set before the frame is built, because the form's sentence is put together with this name.
  h.world.service<frame::AppTitle>().name = "Tiny Shop";
  show_the_form();
  frame::Frame out;
  // The frame's items are read instead of drawn pixels, since words can be compared directly
  // there. Items are of several kinds and only text runs are collected; the sentence must be in a
  // single run.
  frame::add_ad_screens(h.world, out);
  std::vector<std::string> words;
  for (const frame::Item& item : out.items)
    if (const auto* run = std::get_if<frame::TextRun>(&item)) words.push_back(run->text);
  EXPECT_NE(std::find(words.begin(), words.end(), "Tiny Shop asks for your consent"), words.end());
}

}  // namespace
