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
  // The same commands look the same only if no texture they draw took new pixels.
  const std::uint64_t changes = scene_.pixel_changes() + ads_.pixel_changes();
  const bool changed = !std::exchange(recorded_, true) || changes != pixel_changes_ || !(frame_ == previous_);
  pixel_changes_ = changes;
  return changed;
}

void FramePainter::play() const { frame_.play(renderer_); }

}  // namespace desktop
