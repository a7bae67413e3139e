// A whole frame of the game for one renderer: the world's UI, then what the ad
// networks show over it, recorded as a draw list and then played. Each recorded
// frame is held against the one before: a window can leave a frame that looks
// like the last one undrawn, and the commands a frame starts with that stayed the
// same from the frame before (backgrounds, the table, whatever does not move) are
// drawn once into a kept layer, which later frames copy whole before drawing the rest.
#pragma once

#include "platform/desktop/sdl/ad_screen_painter.h"
#include "platform/desktop/sdl/draw_list.h"
#include "platform/desktop/sdl/scene_painter.h"
#include "platform/desktop/sdl/sdl_handles.h"

namespace desktop {

class FramePainter {
 public:
  // Fewer commands than this are drawn again each frame rather than kept.
  static constexpr std::size_t kLeastKept = 3;

  FramePainter(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts);

  // Records the world's frame now; true when it may look different from the
  // frame recorded before (always for the first).
  bool record(engine::World& world);
  // Draws the frame recorded last into the renderer's current viewport, of the world's screen size.
  void play(const engine::Screen& screen);
  // How many of the commands of the frame played last came from the kept layer.
  std::size_t kept_commands() const { return kept_.size(); }

 private:
  // Whether the kept layer holds the first commands of the frame, made again from the stable ones if need be.
  bool keep_layer(const engine::Screen& screen);

  SDL_Renderer* renderer_;
  ScenePainter scene_;
  AdScreenPainter ads_;
  DrawList frame_;
  DrawList previous_;
  bool recorded_ = false;
  DrawList kept_;        // the commands the layer holds
  TexturePtr layer_;     // of the screen's size, opaque
};

}  // namespace desktop
