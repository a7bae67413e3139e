/*
 * Works out rectangles and texts for full-screen ads, the consent form and banners from the screen
 * size and the ad's state; nothing is drawn here. The card and the dialog are centred fractions of
 * the screen, and each divides its own height into lines from which text size, padding and rows
 * follow, so a layout scales as a whole. The y axis runs downwards from the top edge.
 */
#include "platform/desktop/ad_screen_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/sdk/ad_format.h"

namespace desktop {

namespace {

// A landscape phone is 360 density-independent pixels high.
constexpr float kScreenHeightDp = 360;

struct Name {
  std::string_view trace;
  const char* shown;
};
constexpr Name kNetworks[] = {{sdk::kAdmobNetwork, "AdMob"}, {sdk::kVexaNetwork, "Vexa"}};
constexpr Name kFormats[] = {{"interstitial", "Interstitial"},
                             {"rewarded", "Rewarded video"},
                             {"rewarded_interstitial", "Rewarded interstitial"},
                             {"app_open", "App open"},
                             {"banner", "Banner"}};

// A name missing from the table is returned as it came, so a new network or format still gets a
// title.
template <std::size_t N>
std::string shown_name(const Name (&names)[N], const std::string& trace) {
  for (const Name& n : names)
    if (n.trace == trace) return n.shown;
  return trace;
}

ScreenRect centred(const ScreenRect& around, float width, float height) {
  return {around.x + (around.width - width) / 2, around.y + (around.height - height) / 2, width, height};
}

}  // namespace

// The form arrives as a shown ad view like the others; its network field alone tells it apart.
bool is_consent_form(const sdk::ShownAdView& view) { return view.network == sdk::kConsentService; }

FullScreenAdLayout full_screen_ad_layout(int width, int height, const sdk::ShownAdView& view) {
  FullScreenAdLayout l;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  l.screen = {0, 0, w, h};
  l.card = centred(l.screen, w * 0.72f, h * 0.74f);
  // On a 1280 by 720 screen the card is 921.6 by 532.8 at (179.2, 93.6), and a line is 59.2
  // pixels.
  const float line = l.card.height / 9;
  l.text_pixels = line * 0.62f;
  const float pad = line * 0.4f;
  // In lines from the card's top, the badge ends at 1.3, the title takes 2.6 to 3.9, the unit 4.0
  // to 4.8 and the countdown 6.4 to 7.5, so the rows stay apart within the nine.
  l.badge = {l.card.x + pad, l.card.y + pad, line * 3.2f, line * 0.9f};
  l.title = {l.card.x, l.card.y + line * 2.6f, l.card.width, line * 1.3f};
  l.unit = {l.card.x, l.title.y + line * 1.4f, l.card.width, line * 0.8f};
  l.countdown = {l.card.x, l.card.y + line * 6.4f, l.card.width, line * 1.1f};
  // Until the ad may be closed the optional stays empty, and AdScreenInput::target_at takes a
  // press in that corner for the body.
  if (view.may_close) {
    const float side = line * 1.1f;
    l.close_button = ScreenRect{l.card.x + l.card.width - pad - side, l.card.y + pad, side, side};
  }
  return l;
}

ConsentDialogLayout consent_dialog_layout(int width, int height) {
  ConsentDialogLayout l;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  l.screen = {0, 0, w, h};
  l.dialog = centred(l.screen, w * 0.56f, h * 0.58f);
  // Of these eight lines the title takes 0.6 to 1.7, the text 2.0 to 5.2 and the buttons 6.3 to
  // 7.4.
  const float line = l.dialog.height / 8;
  l.text_pixels = line * 0.42f;
  const float pad = line * 0.6f;
  const float inner = l.dialog.width - 2 * pad;
  l.title = {l.dialog.x + pad, l.dialog.y + pad, inner, line * 1.1f};
  l.text = {l.dialog.x + pad, l.title.y + l.title.height + line * 0.3f, inner, line * 3.2f};
  // Two equal buttons with one pad between them fill the inner width exactly.
  const float button_w = (inner - pad) / 2;
  const float button_y = l.dialog.y + l.dialog.height - pad - line * 1.1f;
  l.refuse_button = {l.dialog.x + pad, button_y, button_w, line * 1.1f};
  l.consent_button = {l.dialog.x + pad + button_w + pad, button_y, button_w, line * 1.1f};
  return l;
}

ScreenRect banner_rect(int width, int height, const sdk::BannerState& banner) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // The height alone sets the scale: at 720 pixels it is 2, so a 320 by 50 banner becomes 640 by
  // 100.
  const float px = h / kScreenHeightDp;
  const sdk::BannerPixels dp = sdk::banner_pixels(banner.size);
  // Capping the size at the screen also keeps the offsets below from going negative.
  const float bw = std::min(w, static_cast<float>(dp.width) * px);
  const float bh = std::min(h, static_cast<float>(dp.height) * px);
  const float left = 0, middle = (w - bw) / 2, right = w - bw;
  const float top = 0, centre = (h - bh) / 2, bottom = h - bh;
  switch (banner.anchor) {
    case sdk::BannerAnchor::top: return {middle, top, bw, bh};
    case sdk::BannerAnchor::bottom: return {middle, bottom, bw, bh};
    case sdk::BannerAnchor::top_left: return {left, top, bw, bh};
    case sdk::BannerAnchor::top_right: return {right, top, bw, bh};
    case sdk::BannerAnchor::bottom_left: return {left, bottom, bw, bh};
    case sdk::BannerAnchor::bottom_right: return {right, bottom, bw, bh};
    case sdk::BannerAnchor::center: return {middle, centre, bw, bh};
  }
  // Reached only if the anchor holds none of the listed values; the banner is then centred.
  return {middle, centre, bw, bh};
}

BannerLayout banner_layout(int width, int height, const sdk::BannerState& banner) {
  BannerLayout l;
  l.banner = banner_rect(width, height, banner);
  const ScreenRect& r = l.banner;
  // The cap keeps a tall banner's badge and text small: on a 720-pixel screen a banner 100 high
  // gives 50, one 500 high gives 51.4 instead of 250.
  const float line = std::min(r.height * 0.5f, static_cast<float>(height) / 14);
  l.text_pixels = line * 0.5f;
  l.badge = {r.x + line * 0.25f, r.y + line * 0.25f, line * 2.6f, line * 0.8f};
  l.label = {r.x, r.y + line, r.width, r.height - line};
  return l;
}

std::string ad_title(const sdk::ShownAdView& view) {
  // The two escaped bytes are the middle dot in UTF-8.
  return shown_name(kNetworks, view.network) + " \xC2\xB7 " + shown_name(kFormats, view.format);
}

std::string ad_countdown(const sdk::ShownAdView& view) {
  // Rounding up makes 3.2 seconds read as 4, so the finished text appears only when no time is
  // left.
  const long seconds = std::lround(std::ceil(view.seconds_left));
  if (seconds <= 0) return "Ad finished";
  return "Ad ends in " + std::to_string(seconds) + " s";
}

std::string banner_label(const sdk::BannerState& banner) {
  const sdk::BannerPixels dp = sdk::banner_pixels(banner.size);
  // The explicit std::string is needed because two C strings cannot be joined with +.
  return std::string(banner.size == sdk::BannerSize::medium_rectangle ? "Medium rectangle" : "Banner") + " " +
         std::to_string(dp.width) + "x" + std::to_string(dp.height);
}

}  // namespace desktop
