/*
 * Decides when a button takes clicks and how far around it a finger counts, and runs its actions.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace ui {

bool Button::accepts_clicks() const { return is_live() && interactable && group_interactable(object()); }

std::optional<Rect> Button::touch_area() const {
  const auto* rect = object().get<RectTransform>();
  const Canvas* canvas = canvas_of(object());
  if (!rect || !canvas) return std::nullopt;
  const Rect drawn = rect->screen_rect();
  const engine::Vec2 half = drawn.size() * 0.5f;
  // At a scale factor of 0.375 this is 118 * 0.375 / 2 = 22.125 pixels, so a button drawn 30 x 100
  // is reached over 44.25 x 100.
  const float least_half = kMinTouchTarget * canvas->scale_factor() / 2;
  const engine::Vec2 grown{std::max(half.x, least_half), std::max(half.y, least_half)};
  return Rect{drawn.center() - grown, drawn.center() + grown};
}

void Button::click() {
  // Asked once for the whole click; the loop does not ask again between actions.
  if (!accepts_clicks()) return;
  // Read once, so all actions of a click are traced under one path even if one moves the object.
  const std::string path = object().path();
  // By index, on a copy: an action may add actions or clear the list while it runs.
  for (std::size_t i = 0; i < on_click.size(); ++i) {
    const ButtonAction action = on_click[i];
    world().trace().publish("click", {{"object", path}, {"action", action.name}});
    const std::string what = "click action " + action.name;
    world().guarded(this, what.c_str(), [&] {
      if (action.call) action.call();
    });
  }
}

}  // namespace ui
