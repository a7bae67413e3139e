/*
 * Turns the state of the ad networks into draw commands. record() asks the world's ad service what
 * is shown, hands each item to one of the draw_ methods, and these take their rectangles from the
 * layout functions and pass them to fill(), frame() and write(). Those helpers append to the list
 * held in list_, which is set only while record() runs. Commands are played in the order they are
 * recorded, so a background has to be recorded before the text that lies on it.
 */
#include "platform/desktop/sdl/ad_screen_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdk/ad_sdks.h"

namespace desktop {

namespace {
constexpr const char* kTestAd = "TEST AD";
constexpr const char* kClickHint = "Tap the ad to visit the advertiser";
constexpr const char* kCloseMark = "\xC3\x97";  // the multiplication sign, a cross

SDL_FRect to_sdl(const ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

AdScreenPainter::AdScreenPainter(SDL_Renderer* renderer, FontLibrary& fonts) : texts_(renderer, fonts) {}

// A world without the ad service adds nothing to the list. Layout uses the world's screen size,
// not the renderer's output size.
void AdScreenPainter::record(engine::World& world, DrawList& list) {
  auto* sdks = world.find_service<sdk::AdSdks>();
  if (!sdks) return;
  const int width = world.screen().width;
  const int height = world.screen().height;
  // The helpers use list_ without a null check, so the draw_ methods may run only between here and
  // the reset below.
  list_ = &list;
  // Banners are recorded first, so a full-screen ad or the consent form lies over them.
  for (const sdk::BannerState& banner : sdks->visible_banners())
    if (banner.has_ad) draw_banner(banner, width, height);
  if (const std::optional<sdk::ShownAdView> view = sdks->shown_ad()) {
    if (is_consent_form(*view))
      draw_consent_form(width, height);
    else
      draw_full_screen_ad(*view, width, height);
  }
  list_ = nullptr;
  texts_.end_frame();
}

void AdScreenPainter::fill(const ScreenRect& rect, Rgba8 colour) {
  list_->fill(to_sdl(rect), SDL_Color{colour.r, colour.g, colour.b, colour.a});
}

// The four strips lie inside the rectangle: for 100 x 40 and thickness 2, the bottom one starts 38
// below the top. The corners belong to two strips each, so a partly transparent colour would be
// blended twice there.
void AdScreenPainter::frame(const ScreenRect& rect, Rgba8 colour, float thickness) {
  fill({rect.x, rect.y, rect.width, thickness}, colour);
  fill({rect.x, rect.y + rect.height - thickness, rect.width, thickness}, colour);
  fill({rect.x, rect.y, thickness, rect.height}, colour);
  fill({rect.x + rect.width - thickness, rect.y, thickness, rect.height}, colour);
}

void AdScreenPainter::write(const std::string& text, const ScreenRect& rect, float pixels, Rgba8 colour, bool bold,
                            ui::TextAlign align) {
  // The box width goes into the style as the width for line breaks, cut down to whole pixels,
  // while the text size is rounded to the nearest.
  const TextStyle style{static_cast<int>(std::lround(pixels)), bold, static_cast<int>(rect.width), align, 0};
  const RenderedText glyphs = texts_.render(text, style);
  if (!glyphs.texture) return;
  const auto w = static_cast<float>(glyphs.width);
  const auto h = static_cast<float>(glyphs.height);
  // Alignments other than left are centred: text 60 wide in a box at x 10 and 100 wide starts at
  // 10 + 40 / 2 = 30. Text taller than its box sticks out equally above and below, as nothing
  // clips it here.
  const float x = align == ui::TextAlign::left ? rect.x : rect.x + (rect.width - w) / 2;
  const SDL_FRect area{x, rect.y + (rect.height - h) / 2, w, h};
  list_->copy(glyphs.texture, area, SDL_Color{colour.r, colour.g, colour.b, colour.a});
}

void AdScreenPainter::draw_banner(const sdk::BannerState& banner, int width, int height) {
  const BannerLayout l = banner_layout(width, height, banner);
  fill(l.banner, ad_colours::kBanner);
  // The edge is a fortieth of the banner's height but at least one pixel: height 100 gives 2.5,
  // height 30 gives 1 instead of 0.75.
  frame(l.banner, ad_colours::kBannerEdge, std::max(1.0f, l.banner.height / 40));
  fill(l.badge, ad_colours::kTestBadge);
  write(kTestAd, l.badge, l.text_pixels, ad_colours::kBadgeText, true);
  // The escapes are the UTF-8 bytes of a middle dot. The space after them also ends the last
  // escape, which would otherwise swallow a following hex digit.
  write("Test banner \xC2\xB7 " + banner_label(banner), l.label, l.text_pixels, ad_colours::kBannerText, false);
}

void AdScreenPainter::draw_full_screen_ad(const sdk::ShownAdView& view, int width, int height) {
  const FullScreenAdLayout l = full_screen_ad_layout(width, height, view);
  fill(l.screen, ad_colours::kBackdrop);
  fill(l.card, view.network == sdk::kVexaNetwork ? ad_colours::kVexaCard : ad_colours::kAdmobCard);
  fill(l.badge, ad_colours::kTestBadge);
  write(kTestAd, l.badge, l.badge.height * 0.6f, ad_colours::kBadgeText, true);
  write(ad_title(view), l.title, l.text_pixels * 1.3f, ad_colours::kCardText, true);
  write(view.unit, l.unit, l.text_pixels * 0.6f, ad_colours::kCardText, false);
  write(ad_countdown(view), l.countdown, l.text_pixels, ad_colours::kCardText, false);
  // The layout has no rectangle for the hint, so it takes a row as high as the countdown, directly
  // below it and as wide as the card.
  const ScreenRect hint{l.card.x, l.countdown.y + l.countdown.height, l.card.width, l.countdown.height};
  write(kClickHint, hint, l.text_pixels * 0.6f, ad_colours::kCardText, false);
  if (l.close_button) {
    fill(*l.close_button, ad_colours::kCloseButton);
    write(kCloseMark, *l.close_button, l.close_button->height * 0.8f, ad_colours::kCloseCross, true);
  }
}

void AdScreenPainter::draw_consent_form(int width, int height) {
  const ConsentDialogLayout l = consent_dialog_layout(width, height);
  fill(l.screen, ad_colours::kBackdrop);
  fill(l.dialog, ad_colours::kDialog);
  write(consent_words::kTitle, l.title, l.text_pixels * 1.3f, ad_colours::kDialogText, true, ui::TextAlign::left);
  write(consent_words::kText, l.text, l.text_pixels, ad_colours::kDialogText, false, ui::TextAlign::left);
  fill(l.refuse_button, ad_colours::kRefuseButton);
  write(consent_words::kRefuse, l.refuse_button, l.text_pixels, ad_colours::kRefuseButtonText, true);
  fill(l.consent_button, ad_colours::kConsentButton);
  write(consent_words::kConsent, l.consent_button, l.text_pixels, ad_colours::kConsentButtonText, true);
}

}  // namespace desktop
