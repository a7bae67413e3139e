/*
 * ChangeTowel() chooses a free towel at once, while a locked one waits for the reward callback,
 * getReward(). Both ways meet in choose(), which moves the selection to the new button and closes
 * the towel; TowelChange() then swaps the picture and opens it again.
 */
#include "level1/BottomBar.h"

#include "ads/adsManager.h"
#include "game/LockScheme.h"
#include "game/SoundManager.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"
#include "platform/fx/play_tween.h"

namespace {
constexpr double kSwapAfter = 0.4;
}

// The opening choice takes the same path as a press, sound and tweens included.
void BottomBar::on_started() { ChangeTowel(0); }

void BottomBar::on_disabled() { request_interstitial(world()); }

void BottomBar::ChangeTowel(int i) {
  if (lock_scheme::is_free(button(i))) {
    choose(i);
    return;
  }
  lock_scheme::ask_for_reward(world(), i, BtnID, RewardUserDelegate::bind(*this, &BottomBar::getReward, "getReward"));
}

void BottomBar::DefaultTowel() { ChangeTowel(0); }

void BottomBar::getReward() {
  // getReward() is given no index and relies on BtnID. choose() does not test the lock, so it is
  // the grant that frees the button for later presses.
  lock_scheme::grant(button(BtnID));
  choose(BtnID);
}

void BottomBar::choose(int i) {
  engine::instance_of<SoundManager>(world())->PlaySound(0);
  // The previous choice is not remembered, so every button is cleared before the new one is
  // marked.
  DisableAnim();
  engine::GameObject& chosen = button(i);
  chosen.child(0).set_active(true);
  chosen.child(1).require<fx::Animator>().set_enabled(true);
  fx::play_tween(Towel->object(), "Close");
  start_routine(TowelChange(i), "TowelChange");
}

void BottomBar::DisableAnim() {
  for (const engine::ObjectRef& ref : Buttons) {
    engine::GameObject& towel_button = *ref;
    towel_button.child(0).set_active(false);
    towel_button.child(1).require<fx::Animator>().set_enabled(false);
    // An animator switched off midway could leave the highlight at an odd size.
    towel_button.child(1).set_local_scale({1, 1, 0});
  }
}

engine::Routine BottomBar::TowelChange(int i) {
  co_await engine::wait_seconds(kSwapAfter);
  // The index into Towels is checked only here, after the wait, so a list shorter than Buttons
  // shows up late.
  Towel->sprite = engine::content_at(Towels, i, "Towels");
  fx::play_tween(Towel->object(), "Open");
}

engine::GameObject& BottomBar::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
