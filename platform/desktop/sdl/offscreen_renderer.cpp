#include "platform/desktop/sdl/offscreen_renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/desktop/run_outputs.h"
#include "platform/engine/excerpt.h"
#include "platform/frame/device_frame.h"
#include "platform/frame/game_area.h"

namespace desktop {

OffscreenRenderer::OffscreenRenderer(ArtLibrary& art, FontLibrary& fonts) : art_(art), fonts_(fonts) {}

bool OffscreenRenderer::fit(engine::World& world) {
  const frame::ScreenPlacement device = frame::screen_placement(world);
  const int w = std::max(1, device.width);
  const int h = std::max(1, device.height);
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  compositor_.reset();
  renderer_.reset();
  // ARGB8888 is the software renderer's own format: copies onto it take its fastest blending.
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    world.log().error(std::string("Cannot draw off screen: ") + SDL_GetError());
    surface_.reset();
    return false;
  }
  // The surface keeps its pixels from one frame to the next: each frame is drawn only where it changed.
  compositor_ = std::make_unique<Compositor>(renderer_.get(), art_, fonts_, true);
  return true;
}

SDL_Surface* OffscreenRenderer::render(engine::World& world) {
  if (!fit(world)) return nullptr;
  frame::device_frame(world, compositor_->art_aspect(), frame_);
  compositor_->record(frame_);
  compositor_->play();
  SDL_RenderPresent(renderer_.get());
  return surface_.get();
}

namespace {

// An output stream for SDL that collects what is written in memory, so the PNG
// can be put on disk whole, with every write error seen.
struct MemoryOutput {
  std::string bytes;

  static std::size_t write(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& self = *static_cast<MemoryOutput*>(stream->hidden.unknown.data1);
    self.bytes.append(static_cast<const char*>(data), size * count);
    return count;
  }
  static Sint64 size(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<MemoryOutput*>(stream->hidden.unknown.data1)->bytes.size());
  }
  static Sint64 seek(SDL_RWops* stream, Sint64, int) { return size(stream); }
  static int close(SDL_RWops*) { return 0; }
};

std::string encode_png(SDL_Surface* frame, std::string& error) {
  MemoryOutput output;
  SDL_RWops stream{};
  stream.write = &MemoryOutput::write;
  stream.size = &MemoryOutput::size;
  stream.seek = &MemoryOutput::seek;
  stream.close = &MemoryOutput::close;
  stream.hidden.unknown.data1 = &output;
  if (IMG_SavePNG_RW(frame, &stream, 0) != 0) error = IMG_GetError();
  return std::move(output.bytes);
}

}  // namespace

namespace {
// A screen shows no see-through pixels: where sprites blend, the software
// renderer's rounding leaves the kept surface's alpha a little short of opaque,
// though its colours are right. The picture is made opaque as the screen shows it.
void make_opaque(SDL_Surface& argb) {
  auto* base = static_cast<Uint8*>(argb.pixels);
  for (int y = 0; y < argb.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x) row[x] |= argb.format->Amask;
  }
}
}  // namespace

bool OffscreenRenderer::save_png(engine::World& world, const std::string& path) {
  SDL_Surface* frame = render(world);
  if (!frame) return false;
  make_opaque(*frame);
  std::string error;
  const std::string png = encode_png(frame, error);
  // Whole, and never over a file the run reads or keeps, nor a device or a FIFO.
  if (error.empty()) error = world.service<RunOutputs>().write_whole(path, png);
  if (!error.empty()) {
    world.log().error("Cannot write screenshot " + engine::excerpt(path) + ": " + error);
    return false;
  }
  world.log().info("Screenshot written: " + engine::excerpt(path));
  return true;
}

// The area in whole device pixels, inside the screen: at least one pixel.
SDL_Rect screen_part(const frame::Rect& area, const SDL_Surface& screen) {
  const int x = std::clamp(static_cast<int>(std::lround(area.x)), 0, screen.w - 1);
  const int y = std::clamp(static_cast<int>(std::lround(area.y)), 0, screen.h - 1);
  const int right = std::clamp(static_cast<int>(std::lround(area.x + area.width)), x + 1, screen.w);
  const int bottom = std::clamp(static_cast<int>(std::lround(area.y + area.height)), y + 1, screen.h);
  return {x, y, right - x, bottom - y};
}

std::optional<std::string> OffscreenRenderer::photo_png(engine::World& world, frame::Rect area, int size) {
  SDL_Surface* frame = render(world);
  if (!frame) return std::nullopt;
  make_opaque(*frame);
  SurfacePtr photo(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Rect from = screen_part(area, *frame);
  std::string error;
  if (!photo || SDL_SoftStretchLinear(frame, &from, photo.get(), nullptr) != 0) error = SDL_GetError();
  const std::string png = error.empty() ? encode_png(photo.get(), error) : std::string();
  if (!error.empty()) {
    world.log().error("The pouch's photo was not taken: " + error);
    return std::nullopt;
  }
  return png;
}

}  // namespace desktop
