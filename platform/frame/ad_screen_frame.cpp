/*
 * Turns the advertising state of a world into draw items: test banners, a full-screen test ad or a
 * consent form. add_ad_screens asks the ad service what is showing, and the layout functions work
 * out rectangles from the frame's size. A small painter then appends coloured fills and text runs
 * to the frame's item list. Each screen is added from its background to its text, and banners come
 * before a full-screen ad or form, so the order of the calls is the order of the items.
 */
#include "platform/frame/ad_screen_frame.h"

#include <algorithm>
#include <string>

#include "platform/frame/ad_screen_layout.h"
#include "platform/frame/app_title.h"
#include "platform/sdk/ad_sdks.h"

namespace frame {

namespace {
constexpr const char* kTestAd = "TEST AD";
constexpr const char* kClickHint = "Tap the ad to visit the advertiser";
constexpr const char* kCloseMark = "\xC3\x97";  // the multiplication sign, a cross

// The corners run from (x, y + height) through (x, y) and along to the far side. A rectangle at
// 10, 20 of size 100 by 50 gives (10, 70), (10, 20), (110, 20), (110, 70).
frame::Quad quad_of(const ScreenRect& r) {
  return {{{r.x, r.y + r.height}, {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}}};
}

// Holds only a reference to the frame it appends to, so it must not outlive that frame.
class AdScreens {
 public:
  explicit AdScreens(frame::Frame& out) : out_(out) {}

  void banner(const PlacedBanner& placed) {
    const sdk::BannerState& banner = placed.banner;
    const BannerLayout l = banner_layout(placed.rect, out_.width, out_.height);
    fill(l.banner, ad_colours::kBanner);
    // A fortieth of the height, but at least one pixel: a height of 100 gives 2.5, while 30 would
    // give 0.75 and is raised to 1.
    edge(l.banner, ad_colours::kBannerEdge, std::max(1.0f, l.banner.height / 40));
    fill(l.badge, ad_colours::kTestBadge);
    write(kTestAd, l.badge, l.text_pixels, ad_colours::kBadgeText, true);
    write("Test banner \xC2\xB7 " + banner_label(banner), l.label, l.text_pixels, ad_colours::kBannerText, false);
  }

  void full_screen_ad(const sdk::ShownAdView& view) {
    const FullScreenAdLayout l = full_screen_ad_layout(out_.width, out_.height, view);
    fill(l.screen, ad_colours::kBackdrop);
    // Every network other than the one tested for gets the second card colour.
    fill(l.card, view.network == sdk::kVexaNetwork ? ad_colours::kVexaCard : ad_colours::kAdmobCard);
    fill(l.badge, ad_colours::kTestBadge);
    write(kTestAd, l.badge, l.badge.height * 0.6f, ad_colours::kBadgeText, true);
    write(ad_title(view), l.title, l.text_pixels * 1.3f, ad_colours::kCardText, true);
    write(view.unit, l.unit, l.text_pixels * 0.6f, ad_colours::kCardText, false);
    write(ad_countdown(view), l.countdown, l.text_pixels, ad_colours::kCardText, false);
    // The layout has no rectangle for the hint, so it takes a strip as high as the countdown,
    // directly after it and as wide as the card. A countdown at y 300 with height 40 puts the hint
    // at 340.
    const ScreenRect hint{l.card.x, l.countdown.y + l.countdown.height, l.card.width, l.countdown.height};
    write(kClickHint, hint, l.text_pixels * 0.6f, ad_colours::kCardText, false);
    // The layout leaves this empty while the ad has no close button, and then neither the button
    // nor its cross is added.
    if (l.close_button) {
      fill(*l.close_button, ad_colours::kCloseButton);
      write(kCloseMark, *l.close_button, l.close_button->height * 0.8f, ad_colours::kCloseCross, true);
    }
  }

  // The form asks in the game's name.
  void consent_form(const std::string& game) {
    const ConsentDialogLayout l = consent_dialog_layout(out_.width, out_.height);
    fill(l.screen, ad_colours::kBackdrop);
    fill(l.dialog, ad_colours::kDialog);
    // The name and the wording are joined with nothing between them, so any space has to be part
    // of kAsks.
    write(game + consent_words::kAsks, l.title, l.text_pixels * 1.3f, ad_colours::kDialogText, true,
          ui::TextAlign::left);
    write(consent_words::kText, l.text, l.text_pixels, ad_colours::kDialogText, false, ui::TextAlign::left);
    fill(l.refuse_button, ad_colours::kRefuseButton);
    write(consent_words::kRefuse, l.refuse_button, l.text_pixels, ad_colours::kRefuseButtonText, true);
    fill(l.consent_button, ad_colours::kConsentButton);
    write(consent_words::kConsent, l.consent_button, l.text_pixels, ad_colours::kConsentButtonText, true);
  }

 private:
  void fill(const ScreenRect& rect, Rgba8 colour) {
    out_.items.emplace_back(frame::Fill{{rect.x, rect.y, rect.width, rect.height}, colour_of(colour)});
  }

  // The four bars lie inside the rectangle: with y 0, height 50 and thickness 2 the lower bar
  // starts at 48. They overlap at the corners.
  void edge(const ScreenRect& rect, Rgba8 colour, float thickness) {
    fill({rect.x, rect.y, rect.width, thickness}, colour);
    fill({rect.x, rect.y + rect.height - thickness, rect.width, thickness}, colour);
    fill({rect.x, rect.y, thickness, rect.height}, colour);
    fill({rect.x + rect.width - thickness, rect.y, thickness, rect.height}, colour);
  }

  // `text` centred in `rect` (lines break to fit its width), or from its left edge.
  void write(const std::string& text, const ScreenRect& rect, float pixels, Rgba8 colour, bool bold,
             ui::TextAlign align = ui::TextAlign::center) {
    frame::TextRun run;
    run.text = text;
    run.font_pixels = pixels;
    run.bold = bold;
    run.align = align;
    run.colour = colour_of(colour);
    // The same rectangle is given twice, as corners for the place and as a width and height for
    // the text's box.
    run.box = quad_of(rect);
    run.box_width = rect.width;
    run.box_height = rect.height;
    run.screen_aligned = true;
    out_.items.emplace_back(std::move(run));
  }

  frame::Frame& out_;
};
}  // namespace

void add_ad_screens(engine::World& world, frame::Frame& out) {
  auto* sdks = world.find_service<sdk::AdSdks>();
  // A world without the ad service adds nothing to its frame.
  if (!sdks) return;
  AdScreens screens(out);
  for (const PlacedBanner& banner : place_banners(out.width, out.height, sdks->visible_banners()))
    screens.banner(banner);
  // The consent form arrives as a shown ad too, so it has to be told apart before a screen is
  // chosen.
  if (const std::optional<sdk::ShownAdView> view = sdks->shown_ad()) {
    if (is_consent_form(*view))
      screens.consent_form(world.service<AppTitle>().name);
    else
      screens.full_screen_ad(*view);
  }
}

}  // namespace frame
