// Draws the world with SDL's software renderer into a surface of the device
// screen's size (game_area.h), without any display: screenshots in a window or
// headless, and tests that look at pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/sdl/compositor.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/frame/frame.h"

namespace desktop {

class OffscreenRenderer {
 public:
  OffscreenRenderer(ArtLibrary& art, FontLibrary& fonts);

  // The world drawn now on the device screen; null (with an error line) if no surface can be made.
  SDL_Surface* render(engine::World& world);
  // Renders and writes a PNG; false, with an error line, when it cannot.
  bool save_png(engine::World& world, const std::string& path);
  // Renders and hands back `area` (device pixels) scaled to size x size as PNG
  // bytes; an area partly off the screen is cut to the part on it.
  // None, with an error line, when it cannot.
  std::optional<std::string> photo_png(engine::World& world, frame::Rect area, int size);
  // The renderer the last frame was drawn with (null before the first), for
  // benchmarks that hold a frame's drawing against plain copies.
  SDL_Renderer* sdl_renderer() const { return renderer_.get(); }

 private:
  bool fit(engine::World& world);

  ArtLibrary& art_;
  FontLibrary& fonts_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Compositor> compositor_;
  frame::Frame frame_;  // the frame drawn last; its item list keeps its capacity for the next
};

}  // namespace desktop
