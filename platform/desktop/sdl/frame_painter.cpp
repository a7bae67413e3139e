/*
 * Records the world's scene and then the ads over it as one draw list, and draws again only where
 * that list differs from the frame already shown. record() has to come before play(), which draws
 * the list recorded last. play() first brings a layer of long-unchanged leading commands up to
 * date, then repaints each damaged rectangle from that layer and the commands after it. A target
 * that does not keep its pixels gets this through a canvas texture, copied out whole.
 */
#include "platform/desktop/sdl/frame_painter.h"

#include <algorithm>
#include <utility>

namespace desktop {

FramePainter::FramePainter(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts, bool target_keeps_pixels)
    : renderer_(renderer), scene_(renderer, art, fonts), ads_(renderer, fonts), target_keeps_pixels_(target_keeps_pixels) {}

bool FramePainter::record(engine::World& world) {
  std::swap(frame_, previous_);
  frame_.clear();
  scene_.record(world, frame_);
  ads_.record(world, frame_);
  // The exchange marks that a frame was recorded and makes the first call return true without
  // comparing the lists.
  return !std::exchange(recorded_, true) || !(frame_ == previous_);
}

bool FramePainter::fits(const TexturePtr& texture, const engine::Screen& screen) {
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
  return texture && w == screen.width && h == screen.height;
}

// Replacing a texture loses its pixels, so callers ask fits() first and forget what they remember
// of them.
bool FramePainter::fit(TexturePtr& texture, const engine::Screen& screen) {
  if (fits(texture, screen)) return true;
  texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.width,
                                  screen.height));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture != nullptr;
}

void FramePainter::draw_into(SDL_Texture* target, const std::function<void()>& draw) {
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_SetRenderTarget(renderer_, target);
  draw();
  // Cleared while `target` is still current, so no clip set by `draw` stays behind on it.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, before);
  SDL_RenderSetViewport(renderer_, &viewport);
}

void FramePainter::update_layer(const engine::Screen& screen) {
  // A layer is good only while the frame starts with its commands.
  // One dropped soon after it was made waits twice as long before the next is made afresh.
  if (!kept_.empty() && frame_.common_start(kept_) < kept_.size()) {
    kept_.clear();
    wait_ = std::min(wait_ * 2, kLongestWait);
  }
  const std::size_t stable = frame_.common_start(previous_);
  // The smallest shared start over the counting window: frames sharing 12, 9 and 11 commands leave
  // 9, as only those held throughout.
  unchanged_ = counted_ == 0 ? stable : std::min(unchanged_, stable);
  if (++counted_ < (kept_.empty() ? wait_ : kLayerFrames)) return;
  counted_ = 0;
  // A layer that lasted a whole window halves the wait, undoing the doubling above step by step.
  if (!kept_.empty()) wait_ = std::max(kLayerFrames, wait_ / 2);
  if (unchanged_ < kLeastKept || unchanged_ <= kept_.size()) return;
  // fit() is about to replace a layer of another size, so `from` must become 0 for the new one to
  // be cleared and drawn from the start.
  if (!fits(layer_, screen)) kept_.clear();
  if (!fit(layer_, screen)) return;
  // The layer grows by the commands that joined the unchanged ones, or is drawn afresh.
  const std::size_t from = kept_.size();
  draw_into(layer_.get(), [&] {
    if (from == 0) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    frame_.play(renderer_, from, unchanged_);
  });
  kept_ = frame_.first(unchanged_);
}

void FramePainter::repaint(const SDL_Rect& rect) {
  SDL_RenderSetClipRect(renderer_, &rect);
  // The layer's pixels, or the screen's ground as a cleared frame has it, then the commands after the layer's.
  if (!kept_.empty()) {
    SDL_RenderCopy(renderer_, layer_.get(), &rect, &rect);
  } else {
    // Without blending, the ground replaces the old pixels inside the clip.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &rect);
  }
  frame_.play_within(renderer_, rect, kept_.size());
}

void FramePainter::play(const engine::Screen& screen) {
  const bool on_canvas = !target_keeps_pixels_;
  // A new canvas (the window was resized) holds nothing yet.
  if (on_canvas && !fits(canvas_, screen)) target_drawn_ = false;
  // With no canvas to be had, the whole frame goes straight to the target, without layer or
  // damage.
  if (on_canvas && !fit(canvas_, screen)) {
    frame_.play(renderer_);
    return;
  }
  update_layer(screen);
  damage_ = Damage{};
  if (target_drawn_)
    frame_.add_differences(drawn_, damage_);
  else
    damage_.add_all(screen.width, screen.height);
  const auto repaint_damage = [&] {
    for (const SDL_Rect& rect : damage_.rects()) repaint(rect);
    SDL_RenderSetClipRect(renderer_, nullptr);
  };
  if (!damage_.empty()) {
    if (on_canvas)
      draw_into(canvas_.get(), repaint_damage);
    else
      repaint_damage();
    drawn_ = frame_;
    target_drawn_ = true;
  }
  if (!on_canvas) return;
  const SDL_Rect whole{0, 0, screen.width, screen.height};
  // Copied even when nothing was damaged, because the target did not keep the last frame.
  SDL_RenderCopy(renderer_, canvas_.get(), nullptr, &whole);
}

}  // namespace desktop
