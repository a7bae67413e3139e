// Plays frames on the page's canvas: each frame is written into one buffer of
// words (frame_encoding.h) and handed to the page's player
// (page/canvas_player.js, AtelierCanvas) in one call, which draws it with the
// art and typeface of the module's file system.
#pragma once

#include "platform/engine/log.h"
#include "platform/frame/frame.h"
#include "platform/frame/world_frame.h"
#include "platform/web/canvas_art_proportions.h"
#include "platform/web/frame_encoding.h"

namespace web {

class CanvasPlayer {
 public:
  explicit CanvasPlayer(engine::Log& log);

  void play(const frame::Frame& frame);
  // The frame walk's question: the proportions of an art file whose sprite does not say them.
  const frame::ArtAspect& art_aspect() const { return art_aspect_; }

 private:
  FrameEncoder encoder_;
  ArtProportions proportions_;
  frame::ArtAspect art_aspect_;
};

}  // namespace web
