// A whole frame of the game for one renderer: the world's UI, then what the ad
// networks show over it, recorded as a draw list and then played. Each recorded
// frame is held against the one before, so a window can leave a frame that looks
// like the last one undrawn. Frames are drawn onto a kept canvas of the screen's
// size, and only where their commands differ from those of the frame on it (the
// rest stays as it was), then the canvas is copied out whole.
#pragma once

#include "platform/desktop/sdl/ad_screen_painter.h"
#include "platform/desktop/sdl/damage.h"
#include "platform/desktop/sdl/draw_list.h"
#include "platform/desktop/sdl/scene_painter.h"
#include "platform/desktop/sdl/sdl_handles.h"

namespace desktop {

class FramePainter {
 public:
  FramePainter(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts);

  // Records the world's frame now; true when it may look different from the
  // frame recorded before (always for the first).
  bool record(engine::World& world);
  // Draws the frame recorded last into the renderer's current viewport, of the world's screen size.
  void play(const engine::Screen& screen);
  // The rectangles drawn again on the canvas by the last play.
  const Damage& last_damage() const { return damage_; }

 private:
  // The canvas at the screen's size, or null when the renderer cannot draw into textures.
  bool fit_canvas(const engine::Screen& screen);
  void repaint(const SDL_Rect& rect);

  SDL_Renderer* renderer_;
  ScenePainter scene_;
  AdScreenPainter ads_;
  DrawList frame_;
  DrawList previous_;
  bool recorded_ = false;
  TexturePtr canvas_;
  DrawList on_canvas_;       // the commands of the frame the canvas shows
  bool canvas_drawn_ = false;
  Damage damage_;
};

}  // namespace desktop
