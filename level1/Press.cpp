#include "level1/Press.h"

#include <string>

#include "level1/LeftMenuButtons.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/play_tween.h"
#include "platform/fx/tweens.h"

namespace {
constexpr float kFillPerSecond = 0.1f;
constexpr double kReportAfter = 1.0;
}  // namespace

void Press::on_created() { engine::register_instance(*this); }

void Press::on_enabled() {
  if (engine::GameObject* shown = obj.get()) shown->set_active(true);
}

void Press::on_started() { Slide->set_value(0); }

void Press::on_finger_enter(const engine::PointerEvent&) {
  finger_on = true;
  if (trigger) Pressed = true;
}

void Press::on_finger_exit(const engine::PointerEvent&) {
  finger_on = false;
  Pressed = false;
}

void Press::on_frame() {
  // The item is dropped on the spot with the finger that carries it, so the finger
  // is often there already when the press is armed.
  if (trigger && finger_on) Pressed = true;
  if (!Pressed) return;
  ui::Slider& bar = *Slide;
  if (bar.value() < 1) {
    bar.set_value(bar.value() + static_cast<float>(world().time().delta) * kFillPerSecond);
    return;
  }
  engine::GameObject& bar_object = bar.object();
  bar_object.require_at_or_above<fx::Tweens>().restart("Close");
  fx::play_tween(display().child(0), "Close");
  Done();
}

engine::GameObject& Press::display() const { return Slide->object().require_parent().require_parent(); }

void Press::Done() {
  // on_frame can come here on many frames while the full bar is pressed, so this flag lets the
  // routine start only once.
  if (!done) return;
  done = false;
  start_routine(ProgressDone(), "ProgressDone");
}

engine::Routine Press::ProgressDone() {
  co_await engine::wait_seconds(kReportAfter);
  // The display has shrunk away by now; hidden, it leaves with its step, and its
  // instruction line with it.
  display().set_active(false);
  LeftMenuButtons& menu = *engine::instance_of<LeftMenuButtons>(world());
  if (object().name() == "KeyChainDefault") {
    world().log().info("KeyChainDefault");
    menu.CurrentButton = menu.CheckEnable == "Sticker" ? 7 : 3;
    world().log().info("KeyChainDefault" + std::to_string(menu.CurrentButton));
  } else {
    menu.CurrentButton = 7;
  }
  menu.EnableButton();
  world().destroy(*this);
}
