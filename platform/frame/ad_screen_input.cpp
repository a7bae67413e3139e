/*
 * Routes each finger event to the ad or consent form on screen or back to the game, settling the
 * owner when the finger goes down and keeping it until the lift. take remembers the owner and the
 * target under the finger. On the lift target_at tests again against a fresh layout, and the ad
 * service hears of the press only if both targets match.
 */
#include "platform/frame/ad_screen_input.h"

#include "platform/frame/ad_screen_layout.h"
#include "platform/frame/game_area.h"

namespace frame {

AdScreenInput::Target AdScreenInput::target_at(const sdk::ShownAdView& view, const ScreenPlacement& screen,
                                               engine::Vec2 point) const {
  if (is_consent_form(view)) {
    const ConsentDialogLayout l = consent_dialog_layout(screen.width, screen.height);
    if (l.consent_button.contains(point)) return Target::consent;
    return l.refuse_button.contains(point) ? Target::refuse : Target::none;
  }
  const FullScreenAdLayout l = full_screen_ad_layout(screen.width, screen.height, view);
  // The button lies inside the card, so it is tested first. Before the ad may close it is absent,
  // and that corner counts as the body.
  if (l.close_button && l.close_button->contains(point)) return Target::close;
  return l.card.contains(point) ? Target::body : Target::none;
}

bool AdScreenInput::take(engine::World& world, const engine::FingerEvent& event) {
  auto* sdks = world.find_service<sdk::AdSdks>();
  const std::optional<sdk::ShownAdView> view = sdks ? sdks->shown_ad() : std::nullopt;
  if (event.action == engine::FingerAction::down) {
    // A further down during a game press stays the game's, even if an ad has appeared since.
    holding_ = view.has_value() && !game_holding_;
    game_holding_ = !holding_;
    if (holding_) pressed_ = target_at(*view, screen_placement(world), event.screen);
    return holding_;
  }
  if (!holding_) {
    if (event.action == engine::FingerAction::up) game_holding_ = false;
    return false;
  }
  if (event.action == engine::FingerAction::up) {
    holding_ = false;
    // A press counts where it both began and ended; the screen may have gone meanwhile.
    if (view && target_at(*view, screen_placement(world), event.screen) == pressed_) {
      // view holds a value only when the service was found, so sdks is not null here.
      if (pressed_ == Target::close) sdks->close_shown_ad();
      if (pressed_ == Target::consent || pressed_ == Target::refuse)
        sdks->answer_consent_form(pressed_ == Target::consent);
      if (pressed_ == Target::body) sdks->click_shown_ad();
    }
    pressed_ = Target::none;
  }
  return true;
}

}  // namespace frame
