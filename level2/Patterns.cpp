/*
 * Puts one ready-made pattern on the chosen pouch. A press on a free button goes straight to
 * show(); a locked one sends a reward request and leaves its index in BtnID, and getReward() then
 * unlocks that button and ends in the same show().
 */
#include "level2/Patterns.h"

#include "game/LevelKit.h"
#include "game/LockScheme.h"
#include "level2/ChoiceButtons.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"

namespace {
constexpr std::size_t kPatterns = 6;
}

void Patterns::on_started() { patterns().set_active(true); }

void Patterns::EnablePattern(int i) {
  if (lock_scheme::is_free(button(i))) {
    show(i);
    return;
  }
  lock_scheme::ask_for_reward(world(), i, BtnID, RewardUserDelegate::bind(*this, &Patterns::getReward, "getReward"));
}

void Patterns::getReward() {
  lock_scheme::grant(button(BtnID));
  show(BtnID);
}

void Patterns::show(int i) {
  DisablePattern();
  level2_records::count_first_use(world(), a);
  level2_records::play_cue(world(), 0);
  DisableAnim();
  // DisableAnim() runs over all the buttons, so selecting comes after it, or the new mark would be
  // cleared too.
  choice_buttons::select(button(i));
  // button(i) above has checked that i is not negative.
  engine::GameObject& pattern = patterns().child(static_cast<std::size_t>(i));
  pattern.set_active(true);
  pattern.require<fx::Animator>().play();
}

void Patterns::DisablePattern() {
  level2_records::play_cue(world(), 0);
  engine::GameObject& all = patterns();
  // Children past the sixth are not touched, so a pattern added as child 6 would stay visible
  // after another is chosen.
  for (std::size_t k = 0; k < kPatterns; ++k) all.child(k).set_active(false);
}

void Patterns::DisableAnim() { choice_buttons::clear(Buttons, true); }

engine::GameObject& Patterns::patterns() const {
  return *engine::content_at(Pattern, level_kit::pouch_number(world()), "Pattern");
}

engine::GameObject& Patterns::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
