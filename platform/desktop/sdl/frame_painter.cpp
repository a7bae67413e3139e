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

bool FramePainter::fit_canvas(const engine::Screen& screen) {
  int w = 0, h = 0;
  if (canvas_) SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &w, &h);
  if (canvas_ && w == screen.width && h == screen.height) return true;
  canvas_drawn_ = false;
  canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.width,
                                  screen.height));
  if (canvas_) SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  return canvas_ != nullptr;
}

void FramePainter::repaint(const SDL_Rect& rect) {
  SDL_RenderSetClipRect(renderer_, &rect);
  // The screen's ground, as a cleared frame has it, then every command clipped to the rectangle.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &rect);
  frame_.play(renderer_);
}

void FramePainter::play(const engine::Screen& screen) {
  if (!fit_canvas(screen)) {
    frame_.play(renderer_);
    return;
  }
  damage_ = Damage{};
  if (canvas_drawn_)
    frame_.add_differences(on_canvas_, damage_);
  else
    damage_.add_all(screen.width, screen.height);
  if (!damage_.empty()) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_SetRenderTarget(renderer_, canvas_.get());
    for (const SDL_Rect& rect : damage_.rects()) repaint(rect);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &viewport);
    on_canvas_ = frame_;
    canvas_drawn_ = true;
  }
  const SDL_Rect whole{0, 0, screen.width, screen.height};
  SDL_RenderCopy(renderer_, canvas_.get(), nullptr, &whole);
}

}  // namespace desktop
