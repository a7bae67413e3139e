// Plays frame data into one SDL renderer: the frame is recorded as a draw list
// (frame_recorder.h: held sizes, tinted textures, opaque cores) and then drawn,
// fills through SolidFills. Each recorded frame is held against the one before,
// so a window can leave a frame that looks like the last one undrawn.
//
// Software drawing costs by the pixel, so a frame is drawn again only where its
// commands differ from those of the frame already drawn (the rest stays as it
// was): onto the target itself when it keeps its pixels from frame to frame (a
// surface off screen), else onto a kept canvas copied out whole. The commands a
// frame starts with that stayed the same through the last half second (the
// backgrounds, the table, whatever does not move) are kept drawn in a layer, so
// a damaged part is the layer's pixels and only the commands after it. A layer
// made again after the frame left it is drawn again only where its commands
// differ from those its pixels show.
//
// Drawing whole frames (draw_whole_frames) leaves out the damage, the kept
// layer and the covers: every frame is drawn from the ground, command by
// command. It shows the same pixels, and is what the tests hold the rest to.
#pragma once

#include <functional>
#include <vector>

#include "platform/desktop/sdl/damage.h"
#include "platform/desktop/sdl/draw_list.h"
#include "platform/desktop/sdl/frame_recorder.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/solid_fills.h"
#include "platform/frame/frame.h"
#include "platform/frame/world_frame.h"

namespace desktop {

class Compositor {
 public:
  // Fewer unchanged commands than this are not worth a layer.
  static constexpr std::size_t kLeastKept = 3;
  // The layer grows by the commands unchanged all that time after this many frames.
  static constexpr int kLayerFrames = 30;
  // A layer made afresh costs a whole frame: after layers were dropped, up to this many frames pass before the next.
  static constexpr int kLongestWait = kLayerFrames * 16;
  // A part of a rectangle that an opaque picture hides is drawn on its own when it is at least 1/kWorthHiding of it,
  // splitting the rectangle at most kMostSplits times over.
  static constexpr long long kWorthHiding = 4;
  static constexpr int kMostSplits = 2;

  Compositor(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts, bool target_keeps_pixels);

  // Whether every frame is drawn whole, from the ground (false by default).
  void draw_whole_frames(bool whole) { whole_frames_ = whole; }
  // What the frame data needs of the art: its proportions (frame::walk_world).
  const frame::ArtAspect& art_aspect() const { return art_aspect_; }
  // Records `frame` now; true when it may look different from the frame
  // recorded before (always for the first).
  bool record(const frame::Frame& frame);
  // Draws the frame recorded last into the renderer's current viewport, of the frame's screen size.
  void play();
  // The parts of the target the last play() drew: all of it, unless the target keeps its pixels.
  const std::vector<SDL_Rect>& drawn_rects() const { return drawn_rects_; }
  // The target's pixels can no longer be trusted (a window surface made anew, a
  // window uncovered): the next play() draws all of it.
  void forget_target() { target_drawn_ = false; }

 private:
  struct Size {
    int width = 0;
    int height = 0;
  };
  static bool fits(const TexturePtr& texture, Size screen);
  // A texture of the screen's size to draw into; false when the renderer cannot have one.
  bool fit(TexturePtr& texture, Size screen);
  // Runs `draw` with `target` as the renderer's target, then puts the target and viewport back.
  void draw_into(SDL_Texture* target, const std::function<void()>& draw);
  void update_layer(Size screen);
  // Makes the layer's pixels those of `wanted`, the frame's first commands.
  void redraw_layer(const DrawList& wanted, Size screen);
  // Draws the frame recorded last whole, from the ground.
  void draw_whole(Size screen);
  // Draws `list` within `rect` from the command `from` on, over the layer's
  // first `from` commands (nothing but the screen's ground for 0).
  void draw_afresh(const DrawList& list, const SDL_Rect& rect, std::size_t from, int splits = kMostSplits);

  SDL_Renderer* renderer_;
  SolidFills fills_;
  FrameRecorder recorder_;
  frame::ArtAspect art_aspect_;  // made once: the recorder answers for the art it knows
  bool target_keeps_pixels_;
  bool whole_frames_ = false;
  Size size_;  // of the frame recorded last
  DrawList frame_;
  DrawList previous_;
  std::size_t stable_ = 0;  // the first commands the frame shares with the one recorded before
  bool recorded_ = false;
  TexturePtr canvas_;        // when the target does not keep its pixels
  DrawList drawn_;           // the commands of the frame on the target (or canvas)
  bool target_drawn_ = false;
  std::vector<SDL_Rect> drawn_rects_;
  TexturePtr layer_;
  DrawList kept_;            // the commands the layer holds while the frame starts with them
  DrawList on_layer_;        // the commands the layer's pixels show, kept or not
  std::size_t unchanged_ = 0;  // the fewest first commands that stayed unchanged over the frames counted
  int counted_ = 0;
  int wait_ = kLayerFrames;  // frames before a layer is made afresh
};

}  // namespace desktop
