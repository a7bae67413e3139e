/*
 * Shrinks the button on a press and restores it on release, exit or disabling; sunk_ makes sure
 * one press is undone only once.
 */
#include "game/PressFeel.h"

#include "platform/engine/object.h"
#include "platform/ui/button.h"

void PressFeel::on_press(const engine::PointerEvent&) {
  const auto* button = object().get<ui::Button>();
  // A second press while sunk would record the shrunken scale as the resting one: 0.92 would sink
  // to 0.8464.
  if (sunk_ || !button || !button->accepts_clicks()) return;
  rest_ = object().local_scale();
  sunk_scale_ = {rest_.x * Sink, rest_.y * Sink, rest_.z};
  object().set_local_scale(sunk_scale_);
  sunk_ = true;
}

void PressFeel::spring_back() {
  if (!sunk_) return;
  sunk_ = false;
  // A tween that took the scale over meanwhile keeps it.
  if (object().local_scale() == sunk_scale_) object().set_local_scale(rest_);
}
