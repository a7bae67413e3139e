#include "platform/desktop/sdl/frame_painter.h"

#include <utility>

namespace desktop {

FramePainter::FramePainter(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts)
    : renderer_(renderer), scene_(renderer, art, fonts), ads_(renderer, fonts) {}

bool FramePainter::record(engine::World& world) {
  std::swap(frame_, previous_);
  frame_.clear();
  scene_.record(world, frame_);
  ads_.record(world, frame_);
  return !std::exchange(recorded_, true) || !(frame_ == previous_);
}

bool FramePainter::keep_layer(const engine::Screen& screen) {
  int w = 0, h = 0;
  if (layer_) SDL_QueryTexture(layer_.get(), nullptr, nullptr, &w, &h);
  const bool fits = layer_ && w == screen.width && h == screen.height;
  const std::size_t stable = frame_.common_start(previous_);
  // The layer is kept while the frame starts with it and nothing longer has settled.
  if (fits && !kept_.empty() && frame_.common_start(kept_) == kept_.size() && stable <= kept_.size()) return true;
  kept_.clear();
  if (stable < kLeastKept) return false;
  if (!fits) {
    layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.width,
                                   screen.height));
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
  }
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (SDL_SetRenderTarget(renderer_, layer_.get()) != 0) return false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  frame_.play(renderer_, 0, stable);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, &viewport);
  kept_ = frame_.first(stable);
  return true;
}

void FramePainter::play(const engine::Screen& screen) {
  if (!keep_layer(screen)) {
    frame_.play(renderer_);
    return;
  }
  const SDL_Rect whole{0, 0, screen.width, screen.height};
  SDL_RenderCopy(renderer_, layer_.get(), nullptr, &whole);
  frame_.play(renderer_, kept_.size());
}

}  // namespace desktop
