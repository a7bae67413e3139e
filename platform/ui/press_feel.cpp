#include "platform/ui/press_feel.h"

#include <cstdint>
#include <limits>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_input.h"

namespace ui {

namespace {
// What the resting mouse is over, looked up once a frame for every button.
struct HoverPick {
  std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
  engine::ObjectRef over;
};

engine::GameObject* under_hover(engine::World& world, engine::Vec2 screen) {
  HoverPick& pick = world.registry().get<HoverPick>();
  if (pick.frame != world.time().frame) {
    pick.frame = world.time().frame;
    const Graphic* hit = world.service<PointerInput>().raycast(screen);
    pick.over = hit ? hit->object().ref() : engine::ObjectRef{};
  }
  return pick.over.get();
}
}  // namespace

void PressFeel::on_press(const engine::PointerEvent&) {
  pressed_ = takes_clicks();
  show();
}

void PressFeel::on_release(const engine::PointerEvent&) {
  pressed_ = false;
  show();
}

void PressFeel::on_finger_exit(const engine::PointerEvent&) {
  pressed_ = false;
  show();
}

void PressFeel::on_frame() {
  // The mouse first: while it rests nowhere (a finger, a headless run) nothing is looked up.
  hovered_ = under_the_mouse() && takes_clicks();
  show();
}

void PressFeel::on_disabled() {
  pressed_ = hovered_ = false;
  show();
}

bool PressFeel::takes_clicks() const {
  const auto* button = object().get<Button>();
  return button && button->accepts_clicks();
}

bool PressFeel::under_the_mouse() const {
  const auto mouse = world().input().hover_position();
  if (!mouse || world().input().finger_down()) return false;
  for (const engine::GameObject* o = under_hover(world(), *mouse); o; o = o->parent())
    if (o == &object()) return true;
  return false;
}

void PressFeel::show() {
  const float wanted = pressed_ ? sink : hovered_ ? lift : 1;
  if (wanted == shown_) return;
  engine::GameObject& o = object();
  const bool ours = shown_ != 1 && o.local_scale() == set_;
  // At rest, or a tween has taken the scale over: what it shows is the rest now.
  if (!ours) rest_ = o.local_scale();
  if (wanted == 1) {
    if (ours) o.set_local_scale(rest_);
  } else {
    set_ = {rest_.x * wanted, rest_.y * wanted, rest_.z};
    o.set_local_scale(set_);
  }
  shown_ = wanted;
}

}  // namespace ui
