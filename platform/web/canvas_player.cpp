#include "platform/web/canvas_player.h"

#include <emscripten.h>

namespace web {

namespace {
// The page's player reads the words where they lie in the module's memory,
// during this call only.
EM_JS(void, play_on_canvas, (const std::uint32_t* words, int count), {
  if (typeof AtelierCanvas !== "undefined") AtelierCanvas.play(HEAPU8, words, count);
});
}  // namespace

CanvasPlayer::CanvasPlayer(engine::Log& log)
    : proportions_("/content/art", log),
      art_aspect_([this](const std::string& asset, float, float) { return proportions_.proportions(asset); }) {}

void CanvasPlayer::play(const frame::Frame& frame) {
  const std::vector<std::uint32_t>& words = encoder_.encode(frame);
  play_on_canvas(words.data(), static_cast<int>(words.size()));
}

}  // namespace web
