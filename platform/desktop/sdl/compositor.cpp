#include "platform/desktop/sdl/compositor.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace desktop {

namespace {
// The screen's ground, as a cleared frame has it.
constexpr SDL_Color kGround{0, 0, 0, 255};

SDL_FRect area_of(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}
}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts, bool target_keeps_pixels)
    : renderer_(renderer),
      fills_(renderer),
      recorder_(renderer, art, fonts),
      art_aspect_([this](const std::string& asset, float width, float height) {
        return recorder_.art_aspect(asset, width, height);
      }),
      target_keeps_pixels_(target_keeps_pixels) {}

bool Compositor::record(const frame::Frame& frame) {
  std::swap(frame_, previous_);
  frame_.clear();
  size_ = {frame.width, frame.height};
  recorder_.record(frame, frame_);
  stable_ = frame_.common_start(previous_);
  const bool same = stable_ == frame_.size() && stable_ == previous_.size();
  return !std::exchange(recorded_, true) || !same;
}

bool Compositor::fits(const TexturePtr& texture, Size screen) {
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
  return texture && w == screen.width && h == screen.height;
}

bool Compositor::fit(TexturePtr& texture, Size screen) {
  if (fits(texture, screen)) return true;
  texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.width,
                                  screen.height));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture != nullptr;
}

void Compositor::draw_into(SDL_Texture* target, const std::function<void()>& draw) {
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_SetRenderTarget(renderer_, target);
  draw();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, before);
  SDL_RenderSetViewport(renderer_, &viewport);
}

void Compositor::update_layer(Size screen) {
  // A layer is good only while the frame starts with its commands; its pixels stay for the next layer.
  // One dropped soon after it was made waits twice as long before the next is made.
  if (!kept_.empty() && frame_.common_start(kept_) < kept_.size()) {
    kept_.clear();
    wait_ = std::min(wait_ * 2, kLongestWait);
  }
  unchanged_ = counted_ == 0 ? stable_ : std::min(unchanged_, stable_);
  if (++counted_ < (kept_.empty() ? wait_ : kLayerFrames)) return;
  counted_ = 0;
  if (!kept_.empty()) wait_ = std::max(kLayerFrames, wait_ / 2);
  if (unchanged_ < kLeastKept || unchanged_ <= kept_.size()) return;
  if (!fits(layer_, screen)) {
    kept_.clear();
    on_layer_.clear();
  }
  if (!fit(layer_, screen)) return;
  DrawList wanted = frame_.first(unchanged_);
  draw_into(layer_.get(), [&] { redraw_layer(wanted, screen); });
  kept_ = wanted;
  on_layer_ = std::move(wanted);
}

void Compositor::redraw_layer(const DrawList& wanted, Size screen) {
  // Commands that join those on the layer are drawn over them; a layer that
  // holds other commands is drawn again only where they differ.
  const bool grows = !on_layer_.empty() && wanted.common_start(on_layer_) == on_layer_.size();
  if (grows) return wanted.play(renderer_, fills_, on_layer_.size());
  Damage changed(screen.width, screen.height);
  if (on_layer_.empty())
    changed.add_all();
  else
    wanted.add_differences(on_layer_, changed);
  for (const SDL_Rect& rect : changed.rects()) draw_afresh(wanted, rect, 0);
}

namespace {
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// The parts of `outer` around `inner` (which lies within it): the strips above and below, then left and right.
std::vector<SDL_Rect> around(const SDL_Rect& outer, const SDL_Rect& inner) {
  const std::vector<SDL_Rect> parts{
      {outer.x, outer.y, outer.w, inner.y - outer.y},
      {outer.x, inner.y + inner.h, outer.w, outer.y + outer.h - inner.y - inner.h},
      {outer.x, inner.y, inner.x - outer.x, inner.h},
      {inner.x + inner.w, inner.y, outer.x + outer.w - inner.x - inner.w, inner.h},
  };
  std::vector<SDL_Rect> kept;
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(kept), [](const SDL_Rect& r) { return area(r) > 0; });
  return kept;
}
}  // namespace

void Compositor::draw_afresh(const DrawList& list, const SDL_Rect& rect, std::size_t from, int splits) {
  // Where an opaque picture after the first to draw hides enough of the
  // rectangle, nothing drawn before it shows there: that part is drawn from the
  // picture on, the rest as before.
  const std::optional<DrawList::Cover> cover =
      splits > 0 ? list.latest_cover(rect, from + 1, area(rect) / kWorthHiding) : std::nullopt;
  if (cover) {
    const std::vector<SDL_Rect> rest = around(rect, cover->hidden);
    std::vector<SDL_Rect> parts = rest;
    parts.push_back(cover->hidden);
    if (!list.scales_across(parts, from)) {
      list.play_within(renderer_, fills_, cover->hidden, cover->index);
      for (const SDL_Rect& part : rest) draw_afresh(list, part, from, splits - 1);
      return;
    }
  }
  SDL_RenderSetClipRect(renderer_, &rect);
  // The layer's pixels, or the screen's ground as a cleared frame has it, then the commands from `from`.
  if (from > 0) {
    SDL_RenderCopy(renderer_, layer_.get(), &rect, &rect);
  } else {
    fills_.fill(area_of(rect), kGround);
  }
  list.play_within(renderer_, fills_, rect, from);
}

void Compositor::draw_whole(Size screen) {
  drawn_rects_.assign(1, {0, 0, screen.width, screen.height});
  SDL_RenderSetClipRect(renderer_, nullptr);
  fills_.fill(area_of({0, 0, screen.width, screen.height}), kGround);
  frame_.play(renderer_, fills_);
  // What the target shows is no longer what the damage is counted from.
  target_drawn_ = false;
}

void Compositor::play() {
  const Size screen = size_;
  if (whole_frames_) return draw_whole(screen);
  const bool on_canvas = !target_keeps_pixels_;
  // A new canvas (the window was resized) holds nothing yet.
  if (on_canvas && !fits(canvas_, screen)) target_drawn_ = false;
  const SDL_Rect whole{0, 0, screen.width, screen.height};
  if (on_canvas && !fit(canvas_, screen)) {
    drawn_rects_.assign(1, whole);
    frame_.play(renderer_, fills_);
    return;
  }
  update_layer(screen);
  Damage damage(screen.width, screen.height);
  if (target_drawn_)
    frame_.add_differences(drawn_, damage);
  else
    damage.add_all();
  const auto repaint_damage = [&] {
    for (const SDL_Rect& rect : damage.rects()) draw_afresh(frame_, rect, kept_.size());
    SDL_RenderSetClipRect(renderer_, nullptr);
  };
  if (!damage.empty()) {
    if (on_canvas)
      draw_into(canvas_.get(), repaint_damage);
    else
      repaint_damage();
    drawn_ = frame_;
    target_drawn_ = true;
  }
  if (!on_canvas) {
    drawn_rects_ = damage.rects();
    return;
  }
  drawn_rects_.assign(1, whole);
  SDL_RenderCopy(renderer_, canvas_.get(), nullptr, &whole);
}

}  // namespace desktop
