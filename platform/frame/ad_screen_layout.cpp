/*
 * Turns a screen size and the ad services' state into rectangles, text sizes and words, keeping
 * nothing between calls. The full-screen layouts derive a line height from the card or dialog and
 * measure their contents in it, so they scale as a whole. For banners, banner_rect gives the place
 * at the anchor, place_banners moves those that would overlap earlier ones, and banner_layout
 * divides a rectangle into badge and label.
 */
#include "platform/frame/ad_screen_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/sdk/ad_format.h"

namespace frame {

namespace {

// A phone's shorter side is 360 density-independent pixels.
constexpr float kShorterSideDp = 360;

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

template <std::size_t N>
std::string shown_name(const Name (&names)[N], const std::string& trace) {
  for (const Name& n : names)
    if (n.trace == trace) return n.shown;
  // A name missing from the table is shown as it came.
  return trace;
}

ScreenRect centred(const ScreenRect& around, float width, float height) {
  return {around.x + (around.width - width) / 2, around.y + (around.height - height) / 2, width, height};
}

}  // namespace

bool is_consent_form(const sdk::ShownAdView& view) { return view.network == sdk::kConsentService; }

FullScreenAdLayout full_screen_ad_layout(int width, int height, const sdk::ShownAdView& view) {
  FullScreenAdLayout l;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  l.screen = {0, 0, w, h};
  l.card = centred(l.screen, w * 0.72f, h * 0.74f);
  // On a tall screen the card's width sets the text size, so its lines fit it,
  // and the card is only as tall as its nine lines.
  const float line = std::min(l.card.height / 9, l.card.width / 11);
  // At 1920x1080 the card is 799 high and line is 88.8, so the height stays; at 1080x1920 the
  // width gives a line of 70.7 and the height shrinks from 1421 to 636.
  l.card = centred(l.screen, l.card.width, line * 9);
  l.text_pixels = line * 0.62f;
  const float pad = line * 0.4f;
  l.badge = {l.card.x + pad, l.card.y + pad, line * 3.2f, line * 0.9f};
  l.title = {l.card.x, l.card.y + line * 2.6f, l.card.width, line * 1.3f};
  l.unit = {l.card.x, l.title.y + line * 1.4f, l.card.width, line * 0.8f};
  l.countdown = {l.card.x, l.card.y + line * 6.4f, l.card.width, line * 1.1f};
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
  const float line = std::min(l.dialog.height / 8, l.dialog.width / 10);
  l.text_pixels = line * 0.42f;
  const float pad = line * 0.6f;
  const float inner = l.dialog.width - 2 * pad;
  l.title = {l.dialog.x + pad, l.dialog.y + pad, inner, line * 1.1f};
  l.text = {l.dialog.x + pad, l.title.y + l.title.height + line * 0.3f, inner, line * 3.2f};
  const float button_w = (inner - pad) / 2;
  // Measured up from the bottom. The dialog is at least eight lines high and the text ends 5.2
  // lines down, so buttons starting 1.7 lines above the bottom stay clear of it.
  const float button_y = l.dialog.y + l.dialog.height - pad - line * 1.1f;
  l.refuse_button = {l.dialog.x + pad, button_y, button_w, line * 1.1f};
  l.consent_button = {l.dialog.x + pad + button_w + pad, button_y, button_w, line * 1.1f};
  return l;
}

ScreenRect banner_rect(int width, int height, const sdk::BannerState& banner) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // At 1920x1080 px is 3, so a size of 320x50 would become 960x150 pixels.
  const float px = std::min(w, h) / kShorterSideDp;
  const sdk::BannerPixels dp = sdk::banner_pixels(banner.size);
  // Capped to the screen, so the offsets below never go negative.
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
  return {middle, centre, bw, bh};
}

BannerLayout banner_layout(int width, int height, const sdk::BannerState& banner) {
  return banner_layout(banner_rect(width, height, banner), width, height);
}

BannerLayout banner_layout(const ScreenRect& banner, int width, int height) {
  BannerLayout l;
  l.banner = banner;
  const ScreenRect& r = l.banner;
  // The cap keeps a tall banner from getting outsized text: at 1920x1080 a banner 150 high gets a
  // line of 75, one 750 high about 77.
  const float line = std::min(r.height * 0.5f, static_cast<float>(std::min(width, height)) / 14);
  l.text_pixels = line * 0.5f;
  l.badge = {r.x + line * 0.25f, r.y + line * 0.25f, line * 2.6f, line * 0.8f};
  l.label = {r.x, r.y + line, r.width, r.height - line};
  return l;
}

bool takes_strip(const sdk::BannerState& banner) {
  return banner.size == sdk::BannerSize::standard && banner.anchor != sdk::BannerAnchor::center;
}

namespace {

bool is_clear(const ScreenRect& r, const std::vector<PlacedBanner>& placed) {
  // Rectangles that only touch do not overlap, so banners may sit edge to edge.
  return std::none_of(placed.begin(), placed.end(), [&](const PlacedBanner& p) { return p.rect.overlaps(r); });
}

// Where a banner may go when its anchor is taken: its anchor's row and the rows
// just past each banner already placed, off the banner's edge (up from the
// bottom, down from the top); in each, its anchor's column and the columns just
// beside each banner placed, kept on the screen.
std::vector<ScreenRect> candidates(const ScreenRect& at_anchor, float width, float height,
                                   const std::vector<PlacedBanner>& placed) {
  // A banner as high as the screen touches both edges; the test for y above 0 keeps it out of the
  // bottom case. A centred one smaller than the screen also moves down.
  const bool from_bottom = at_anchor.y + at_anchor.height >= height && at_anchor.y > 0;
  // The anchor's row and column come first, so the first candidate is the anchor itself, which
  // wins at distance zero when free. Two placed banners give 3 rows and 5 columns, 15 candidates.
  std::vector<float> rows{at_anchor.y};
  std::vector<float> columns{at_anchor.x};
  for (const PlacedBanner& p : placed) {
    rows.push_back(from_bottom ? p.rect.y - at_anchor.height : p.rect.y + p.rect.height);
    columns.push_back(p.rect.x + p.rect.width);
    columns.push_back(p.rect.x - at_anchor.width);
  }
  std::vector<ScreenRect> out;
  for (const float row : rows)
    for (const float column : columns) {
      // Clamping can push a candidate back onto a placed banner; free_place filters those out. The
      // inner max keeps the upper bound from falling below the lower, which std::clamp does not
      // allow.
      const float x = std::clamp(column, 0.0f, std::max(0.0f, width - at_anchor.width));
      const float y = std::clamp(row, 0.0f, std::max(0.0f, height - at_anchor.height));
      out.push_back({x, y, at_anchor.width, at_anchor.height});
    }
  return out;
}

// The free place nearest the banner's anchor, rows before columns; its anchor
// when none is free (a screen too small for them all).
ScreenRect free_place(const ScreenRect& at_anchor, float width, float height, const std::vector<PlacedBanner>& placed) {
  std::optional<ScreenRect> best;
  const auto distance = [&](const ScreenRect& r) {
    // Pairs compare the vertical shift first, so a free place in the anchor's row beats one in
    // another row, however far sideways it is. On a tie the strict comparison below keeps the
    // earlier candidate.
    return std::pair{std::abs(r.y - at_anchor.y), std::abs(r.x - at_anchor.x)};
  };
  for (const ScreenRect& r : candidates(at_anchor, width, height, placed))
    if (is_clear(r, placed) && (!best || distance(r) < distance(*best))) best = r;
  return best.value_or(at_anchor);
}

}  // namespace

// Each banner is fitted around those before it, which do not move again. At 1920x1080, with a
// 960x150 banner at the bottom (y 930), a 900x750 one for the same anchor finds no room in its own
// row and goes to y 180, ending where the first begins.
std::vector<PlacedBanner> place_banners(int width, int height, const std::vector<sdk::BannerState>& banners) {
  std::vector<sdk::BannerState> shown;
  for (const sdk::BannerState& b : banners)
    if (b.has_ad) shown.push_back(b);
  // Stable, so banners within each group keep the order they were given in.
  std::stable_partition(shown.begin(), shown.end(), takes_strip);
  std::vector<PlacedBanner> placed;
  for (const sdk::BannerState& b : shown) {
    const ScreenRect at_anchor = banner_rect(width, height, b);
    placed.push_back({b, free_place(at_anchor, static_cast<float>(width), static_cast<float>(height), placed)});
  }
  return placed;
}

std::string ad_title(const sdk::ShownAdView& view) {
  return shown_name(kNetworks, view.network) + " \xC2\xB7 " + shown_name(kFormats, view.format);
}

std::string ad_countdown(const sdk::ShownAdView& view) {
  // Rounded up, so 3.2 seconds reads as 4 and the finished text waits until nothing is left.
  const long seconds = std::lround(std::ceil(view.seconds_left));
  if (seconds <= 0) return "Ad finished";
  return "Ad ends in " + std::to_string(seconds) + " s";
}

// The numbers are density-independent pixels, not the size drawn.
std::string banner_label(const sdk::BannerState& banner) {
  const sdk::BannerPixels dp = sdk::banner_pixels(banner.size);
  return std::string(banner.size == sdk::BannerSize::medium_rectangle ? "Medium rectangle" : "Banner") + " " +
         std::to_string(dp.width) + "x" + std::to_string(dp.height);
}

}  // namespace frame
