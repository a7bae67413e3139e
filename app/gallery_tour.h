// A built-in player for the gallery: presses the button a few times, scratches
// a stripe off the foil and paints a stroke across the canvas, the way a
// visitor would with the mouse.
#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/autoplay.h"
#include "platform/desktop/script_player.h"

namespace app {

class GalleryTour : public desktop::AutoPlayer {
 public:
  static constexpr int kDefaultPresses = 3;

  explicit GalleryTour(int presses) : presses_(presses) {}
  // Takes --presses N (1 to 100).
  static std::unique_ptr<desktop::AutoPlayer> make(const desktop::PlayerOptions& options);
  static desktop::AutoplayEntry entry();

  void before_frame(engine::World& world) override;
  bool finished() const override { return steps_ && steps_->finished(); }

 private:
  std::vector<desktop::ScriptStep> plan(engine::World& world) const;

  int presses_;
  std::optional<desktop::ScriptPlayer> steps_;
};

}  // namespace app
