// The player's finger on a shown full-screen ad or consent form: a press that
// starts while one is up belongs to it until the finger lifts, and never reaches
// the frozen game behind it. Lifting on the close button closes the ad, on the
// ad's body clicks it; on the consent form either button answers the form. A press
// that began in the game stays with the game, so no finger is left down there.
// Points are device pixels: the ad screens cover the whole device screen.
#pragma once

#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "platform/frame/game_area.h"
#include "platform/sdk/ad_sdks.h"

namespace frame {

class AdScreenInput {
 public:
  // True when the finger event was the ad screen's, false when it is the game's.
  bool take(engine::World& world, const engine::FingerEvent& event);

 private:
  enum class Target { none, body, close, consent, refuse };
  Target target_at(const sdk::ShownAdView& view, const ScreenPlacement& screen, engine::Vec2 point) const;

  bool holding_ = false;       // the finger went down on the ad screen
  bool game_holding_ = false;  // the finger went down in the game
  Target pressed_ = Target::none;
};

}  // namespace frame
