/*
 * Takes a colour press through a lock check and a timed swap. A free button goes to apply() if no
 * change runs; a locked one asks for a reward, and getReward() later applies the index kept in
 * BtnID. apply() closes the bottle's holder and starts Change(), which swaps picture and paint
 * colour half a second later, opens the holder and finally sets check again.
 */
#include "level2/ColorPaint.h"

#include "game/LockScheme.h"
#include "level2/ChoiceButtons.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/play_tween.h"
#include "platform/surfaces/paint_decal.h"

namespace {
constexpr double kSwapAfter = 0.5;
constexpr double kReadyAfterSwap = 1.0;
}  // namespace

void ColorPaint::ChangeBottle(int i) {
  // -1 means that no button was pressed yet, so it must not be used as an index.
  if (previous != -1) button(previous).set_local_scale({1, 1, 1});
  if (!lock_scheme::is_free(button(i))) {
    lock_scheme::ask_for_reward(world(), i, BtnID, RewardUserDelegate::bind(*this, &ColorPaint::getReward, "getReward"));
  } else if (check) {
    apply(i);
  }
  // Set for locked and refused presses too, so the next press resets the scale of the button
  // touched last.
  previous = i;
}

// A reward is applied even while a change runs; the later change sets the final picture.
void ColorPaint::getReward() {
  lock_scheme::grant(button(BtnID));
  apply(BtnID);
}

void ColorPaint::apply(int i) {
  level2_records::count_first_use(world(), a);
  level2_records::play_cue(world(), 0);
  check = false;
  engine::GameObject& bottle_holder = holder();
  fx::play_tween(bottle_holder, "Close");
  bottle_holder.set_active(true);
  start_routine(Change(i), "Change");
  changeColor(i);
}

engine::Routine ColorPaint::Change(int i) {
  DisableAnim();
  choice_buttons::select(button(i));
  co_await engine::wait_seconds(kSwapAfter);
  Paint->require<surfaces::PaintDecal>().color = engine::content_at(PaintColor, i, "PaintColor");
  fx::play_tween(holder(), "Open");
  PaintBottleDefault->sprite = engine::content_at(PaintBottle, i, "PaintBottle");
  co_await engine::wait_seconds(kReadyAfterSwap);
  check = true;
}

void ColorPaint::changeColor(int i) { Particles->start_color = engine::content_at(PaintColor, i, "PaintColor"); }

void ColorPaint::DisableAnim() { choice_buttons::clear(Buttons, false); }

engine::GameObject& ColorPaint::holder() const { return PaintBottleDefault->object().require_parent(); }

engine::GameObject& ColorPaint::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
