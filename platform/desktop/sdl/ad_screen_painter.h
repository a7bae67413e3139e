// Draws what the ad networks put on the phone's screen, over the drawn game: the
// shown banners as marked test banners at their anchors, then a shown full-screen
// ad as a marked test ad (network, format, countdown, close button once it may
// close) or the consent form as a dialog. Layout and colours: ad_screen_layout.h.
#pragma once

#include <string>

#include "platform/desktop/ad_screen_layout.h"
#include "platform/desktop/sdl/draw_list.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/text_cache.h"
#include "platform/engine/world.h"

namespace desktop {

class AdScreenPainter {
 public:
  AdScreenPainter(SDL_Renderer* renderer, FontLibrary& fonts);

  // Adds what the ad networks show to `list`, for the renderer's current
  // viewport, which stands for the world's screen.
  void record(engine::World& world, DrawList& list);

 private:
  void draw_banner(const sdk::BannerState& banner, int width, int height);
  void draw_full_screen_ad(const sdk::ShownAdView& view, int width, int height);
  void draw_consent_form(int width, int height);
  void fill(const ScreenRect& rect, Rgba8 colour);
  void frame(const ScreenRect& rect, Rgba8 colour, float thickness);
  // `text` centred in `rect` (lines break to fit its width), or from its left edge.
  void write(const std::string& text, const ScreenRect& rect, float pixels, Rgba8 colour, bool bold,
             ui::TextAlign align = ui::TextAlign::center);

  TextCache texts_;
  DrawList* list_ = nullptr;  // while recording
};

}  // namespace desktop
