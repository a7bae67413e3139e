#include "platform/desktop/sdl/offscreen_renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace desktop {

OffscreenRenderer::OffscreenRenderer(ArtLibrary& art, FontLibrary& fonts) : art_(art), fonts_(fonts) {}

bool OffscreenRenderer::fit(engine::World& world) {
  const int w = std::max(1, world.screen().width);
  const int h = std::max(1, world.screen().height);
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  ad_screen_.reset();
  painter_.reset();
  renderer_.reset();
  // ARGB8888 is the software renderer's own format: copies onto it take its fastest blending.
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    world.log().error(std::string("Cannot draw off screen: ") + SDL_GetError());
    surface_.reset();
    return false;
  }
  painter_ = std::make_unique<ScenePainter>(renderer_.get(), art_, fonts_);
  ad_screen_ = std::make_unique<AdScreenPainter>(renderer_.get(), fonts_);
  return true;
}

SDL_Surface* OffscreenRenderer::render(engine::World& world) {
  if (!fit(world)) return nullptr;
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  painter_->draw(world);
  ad_screen_->draw(world);
  SDL_RenderPresent(renderer_.get());
  return surface_.get();
}

bool OffscreenRenderer::save_png(engine::World& world, const std::string& path) {
  SDL_Surface* frame = render(world);
  if (!frame) return false;
  if (IMG_SavePNG(frame, path.c_str()) != 0) {
    world.log().error("Cannot write screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  world.log().info("Screenshot written: " + path);
  return true;
}

}  // namespace desktop
