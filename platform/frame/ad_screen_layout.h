// Where the desktop shows the ad networks' screens, as a phone would: a shown
// full-screen ad (or the consent form) over the frozen game, and the banners at
// their anchors. Plain geometry in the screen's pixels and the colours and words
// of these test screens, shared by their frame data (ad_screen_frame.h), the
// window's input and the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/sdk/full_screen_stage.h"
#include "platform/sdk/sandbox_admob.h"

namespace frame {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(engine::Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  engine::Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool overlaps(const ScreenRect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  bool operator==(const ScreenRect&) const = default;
};

struct Rgba8 {
  unsigned char r, g, b, a;
};
// The colour as frame data carries it.
inline engine::Color colour_of(Rgba8 c) {
  return {static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255, static_cast<float>(c.b) / 255,
          static_cast<float>(c.a) / 255};
}

// The test screens' colours.
namespace ad_colours {
inline constexpr Rgba8 kBackdrop{12, 14, 20, 215};        // over the game behind a full-screen screen
inline constexpr Rgba8 kAdmobCard{24, 110, 120, 255};     // the ad itself, by network
inline constexpr Rgba8 kVexaCard{104, 58, 150, 255};
inline constexpr Rgba8 kTestBadge{255, 204, 0, 255};      // "TEST AD" on every test ad and banner
inline constexpr Rgba8 kBadgeText{20, 20, 20, 255};
inline constexpr Rgba8 kCardText{255, 255, 255, 255};
inline constexpr Rgba8 kCloseButton{250, 250, 250, 255};
inline constexpr Rgba8 kCloseCross{30, 30, 30, 255};
inline constexpr Rgba8 kBanner{236, 240, 244, 255};
inline constexpr Rgba8 kBannerEdge{90, 100, 110, 255};
inline constexpr Rgba8 kBannerText{40, 48, 56, 255};
inline constexpr Rgba8 kDialog{255, 255, 255, 255};
inline constexpr Rgba8 kDialogText{32, 33, 36, 255};
inline constexpr Rgba8 kConsentButton{26, 115, 232, 255};
inline constexpr Rgba8 kConsentButtonText{255, 255, 255, 255};
inline constexpr Rgba8 kRefuseButton{232, 234, 237, 255};
inline constexpr Rgba8 kRefuseButtonText{26, 115, 232, 255};
}  // namespace ad_colours

// The consent form's words.
namespace consent_words {
inline constexpr const char* kAsks = " asks for your consent";  // after the game's name
inline constexpr const char* kText =
    "We and our partners use your data to show you ads that suit you and to measure them. "
    "You can change your choice at any time.";
inline constexpr const char* kConsent = "Consent";
inline constexpr const char* kRefuse = "Do not consent";
}  // namespace consent_words

// A shown full-screen ad: the card in the middle of the backdrop, its "TEST AD"
// badge, its lines of text and, once the ad may be closed, the close button.
struct FullScreenAdLayout {
  ScreenRect screen;
  ScreenRect card;
  ScreenRect badge;
  ScreenRect title;      // network and format
  ScreenRect unit;       // the ad unit
  ScreenRect countdown;  // the seconds left
  std::optional<ScreenRect> close_button;
  float text_pixels = 0;  // the size of the card's big text
};

// The consent form as a dialog: title, text and the two answers.
struct ConsentDialogLayout {
  ScreenRect screen;
  ScreenRect dialog;
  ScreenRect title;
  ScreenRect text;
  ScreenRect refuse_button;
  ScreenRect consent_button;
  float text_pixels = 0;
};

bool is_consent_form(const sdk::ShownAdView& view);
FullScreenAdLayout full_screen_ad_layout(int width, int height, const sdk::ShownAdView& view);
ConsentDialogLayout consent_dialog_layout(int width, int height);

// A banner's place alone on the screen: its size in density-independent pixels
// at a phone's density (the screen's shorter side is 360 of them, in landscape
// and portrait alike), at its anchor.
ScreenRect banner_rect(int width, int height, const sdk::BannerState& banner);

// A shown banner where it is drawn among the others.
struct PlacedBanner {
  sdk::BannerState banner;
  ScreenRect rect;
};
// Every banner that has an ad, placed so that none covers another: each at its
// anchor, else beside the ones already at its edge when it fits there, else
// stacked off its edge past them. The small banners along the top and bottom
// edges are placed first, so they keep the edges and the medium rectangle gives way.
std::vector<PlacedBanner> place_banners(int width, int height, const std::vector<sdk::BannerState>& banners);
// Whether the banner takes a strip along the top or bottom edge that the game
// is not drawn under (the medium rectangle is shown over the game instead).
bool takes_strip(const sdk::BannerState& banner);

// A shown banner: its "TEST AD" badge in its top left corner and its label.
struct BannerLayout {
  ScreenRect banner;
  ScreenRect badge;
  ScreenRect label;
  float text_pixels = 0;
};
BannerLayout banner_layout(int width, int height, const sdk::BannerState& banner);
// The same for a banner placed at `banner` on a screen of width x height.
BannerLayout banner_layout(const ScreenRect& banner, int width, int height);

// What the card says: "AdMob · Interstitial", "Ad ends in 4 s", ...
std::string ad_title(const sdk::ShownAdView& view);
std::string ad_countdown(const sdk::ShownAdView& view);
std::string banner_label(const sdk::BannerState& banner);

}  // namespace frame
