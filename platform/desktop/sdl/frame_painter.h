// A whole frame of the game for one renderer: the world's UI, then what the ad
// networks show over it, recorded as a draw list and then played. Each recorded
// frame is held against the one before, so a window can leave a frame that
// looks the same as the last one undrawn.
#pragma once

#include <cstdint>

#include "platform/desktop/sdl/ad_screen_painter.h"
#include "platform/desktop/sdl/draw_list.h"
#include "platform/desktop/sdl/scene_painter.h"

namespace desktop {

class FramePainter {
 public:
  FramePainter(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts);

  // Records the world's frame now; true when it may look different from the
  // frame recorded before (always for the first).
  bool record(engine::World& world);
  // Draws the frame recorded last into the renderer's current viewport.
  void play() const;

 private:
  SDL_Renderer* renderer_;
  ScenePainter scene_;
  AdScreenPainter ads_;
  DrawList frame_;
  DrawList previous_;
  bool recorded_ = false;
  std::uint64_t pixel_changes_ = 0;  // of the textures, when the last frame was recorded
};

}  // namespace desktop
