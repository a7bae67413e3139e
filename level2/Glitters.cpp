/*
 * Puts a pressed glitter on the brush after a lock check. A free glitter is applied only while
 * check is set; a locked one waits in BtnID until getReward() unlocks and applies it, whatever
 * check says. apply() marks the button and closes the brush, then Change() sets the texture, opens
 * the brush and sets check again.
 */
#include "level2/Glitters.h"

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

void Glitters::ChangeTexture(int i) {
  if (!lock_scheme::is_free(button(i))) {
    lock_scheme::ask_for_reward(world(), i, BtnID, RewardUserDelegate::bind(*this, &Glitters::getReward, "getReward"));
    return;
  }
  if (check) apply(i);
}

void Glitters::getReward() {
  lock_scheme::grant(button(BtnID));
  apply(BtnID);
}

void Glitters::apply(int i) {
  level2_records::count_first_use(world(), a);
  level2_records::play_cue(world(), 0);
  check = false;
  engine::GameObject& brush = GlitterBrush->object();
  fx::play_tween(brush, "Close");
  brush.set_active(true);
  // This unmarks the whole row, so the new button has to be selected after it.
  DisableAnim();
  choice_buttons::select(button(i));
  start_routine(Change(i), "Change");
}

engine::Routine Glitters::Change(int i) {
  co_await engine::wait_seconds(kSwapAfter);
  engine::GameObject& brush = GlitterBrush->object();
  const ui::Sprite& glitter = engine::content_at(GlitterTexture, i, "GlitterTexture");
  // The decal takes a texture, not a sprite, so one is built from the sprite's asset.
  brush.require<surfaces::PaintDecal>().texture = ui::Texture{glitter.asset, nullptr};
  fx::play_tween(brush, "Open");
  co_await engine::wait_seconds(kReadyAfterSwap);
  check = true;
}

void Glitters::DisableAnim() { choice_buttons::clear(Buttons, true); }

engine::GameObject& Glitters::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
