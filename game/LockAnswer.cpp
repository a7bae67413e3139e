/*
 * Answers a tap in two stages: the press stores whether a video is available, and the tap passes
 * that to the card. A button that is free gets no answer, even if it still carries its badge.
 */
#include "game/LockAnswer.h"

#include "ads/Handler.h"
#include "game/LockScheme.h"
#include "game/rewardVideoCalling.h"
#include "platform/engine/object.h"
#include "platform/fx/play_tween.h"
#include "platform/fx/tweens.h"

namespace {
// The unlock asks for a rewarded ad; the provider knows whose turn it is.
bool rewarded_video_available(const engine::World& world) {
  Handler* provider = Handler::active(world);
  return provider && provider->IsRewardedRequestReady();
}
}  // namespace

void LockAnswer::on_press(const engine::PointerEvent&) { video_available_ = rewarded_video_available(world()); }

void LockAnswer::on_tap(const engine::PointerEvent&) {
  if (lock_scheme::is_free(object())) return;
  // The wiggle needs a badge, a live icon and tweens on it; if one is missing, the card is still
  // shown.
  if (const auto* badge = object().get<rewardVideoCalling>())
    if (engine::GameObject* lock = badge->rewardIcon.get(); lock && lock->get<fx::Tweens>())
      fx::play_tween(*lock, "Wiggle");
  if (LockedItemCard* card = Card.get()) card->Show(video_available_, Item);
}
