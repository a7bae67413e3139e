/*
 * Changes the towel's picture between a Close and an Open tween. A press on a free button goes
 * through apply(), which lowers check, plays Close and marks the button, and then Change(), which
 * swaps the sprite and raises check again. A locked button asks for a reward first and joins the
 * same path in getReward().
 */
#include "level2/TowelMenu.h"

#include "ads/adsManager.h"
#include "game/LockScheme.h"
#include "game/rewardVideoCalling.h"
#include "level2/ChoiceButtons.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/play_tween.h"

namespace {
constexpr double kSwapAfter = 0.5;
constexpr double kReadyAfterSwap = 0.2;
}  // namespace

void TowelMenu::ChangeTowel(int i) {
  engine::GameObject& chosen = button(i);
  if (!lock_scheme::is_free(chosen)) {
    lock_scheme::ask_for_reward(world(), i, BtnID, RewardUserDelegate::bind(*this, &TowelMenu::getReward, "getReward"));
    return;
  }
  // Presses on free towels are dropped for about 0.7 seconds per change: 0.5 before the swap and
  // 0.2 after it.
  if (!check) return;
  apply(i);
  start_routine(Change(i), "Change");
  const bool lockable = chosen.get<rewardVideoCalling>() != nullptr;
  // The reward path does not come through here, so a towel just unlocked asks for no interstitial
  // until it is pressed again.
  if (!lockable || oneTime) return;
  request_interstitial(world());
  oneTime = true;
}

void TowelMenu::getReward() {
  lock_scheme::grant(button(BtnID));
  apply(BtnID);
  start_routine(Change(BtnID), "Change");
}

void TowelMenu::apply(int i) {
  level2_records::play_cue(world(), 0);
  check = false;
  fx::play_tween(TowelDefault->object(), "Close");
  choice_buttons::clear(Buttons, true);
  choice_buttons::select(button(i));
}

engine::Routine TowelMenu::Change(int i) {
  co_await engine::wait_seconds(kSwapAfter);
  TowelDefault->sprite = engine::content_at(Towel, i, "Towel");
  fx::play_tween(TowelDefault->object(), "Open");
  co_await engine::wait_seconds(kReadyAfterSwap);
  check = true;
}

engine::GameObject& TowelMenu::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
