// A built-in player for the gallery (--scene Gallery --autoplay gallery-tour):
// presses the button a few times, scratches a stripe off the foil and paints a
// stroke across the canvas, the way a visitor would with the mouse.
#pragma once

#include <memory>

#include "app/players/finger_plan.h"
#include "platform/desktop/autoplay.h"

namespace players {

class GalleryTour : public desktop::AutoPlayer {
 public:
  static constexpr int kDefaultPresses = 3;

  explicit GalleryTour(int presses);
  // Takes --presses N (1 to 100).
  static std::unique_ptr<desktop::AutoPlayer> make(const desktop::PlayerOptions& options);
  static desktop::AutoplayEntry entry();

  void before_frame(engine::World& world) override;
  bool finished() const override { return finished_; }
  bool gave_up() const override { return plan_.gave_up(); }

 private:
  FingerPlan plan_;
  bool finished_ = false;
};

}  // namespace players
