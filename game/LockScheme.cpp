/*
 * Keeps each item's lock state in the preferences and takes a locked choice through to its reward.
 * An item is identified by its badge's ID, while ask_for_reward remembers a position in the menu;
 * the menu turns that position back into a button for grant.
 */
#include "game/LockScheme.h"

#include "ads/Handler.h"
#include "game/LockAnswer.h"
#include "game/rewardVideoCalling.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace lock_scheme {

// Buttons whose badges share an ID share one lock: ID 7 is stored under "lock7" for both.
std::string key(int id) { return "lock" + std::to_string(id); }

bool is_unlocked(engine::World& world, int id) { return world.preferences().get_int(key(id)) == kUnlocked; }

bool is_free(const engine::GameObject& button) {
  const auto* badge = button.get<rewardVideoCalling>();
  return !badge || is_unlocked(button.world(), badge->ID);
}

void ask_for_reward(engine::World& world, int index, int& awaited, RewardUserDelegate reward) {
  // Set before the provider is asked, so a reward that arrives during the call already finds the
  // right index.
  awaited = index;
  if (Handler* provider = Handler::active(world)) provider->ShowRewardedAdsBoth(std::move(reward));
}

void grant(engine::GameObject& button) {
  auto* badge = button.get<rewardVideoCalling>();
  if (!badge) throw std::logic_error("the rewarded button '" + button.path() + "' has no lock badge");
  // Stored before the badge is refreshed, so a lookup from there on already finds the item
  // unlocked.
  button.world().preferences().set_int(key(badge->ID), kUnlocked);
  badge->check();
  // The card that asked for the video would stand over the item's moment.
  if (const auto* answer = button.get<LockAnswer>())
    if (LockedItemCard* card = answer->Card.get()) card->Close();
  badge->celebrate();
}

}  // namespace lock_scheme
