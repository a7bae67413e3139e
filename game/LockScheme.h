// The lock scheme shared by every menu with locked items: the preference key
// "lock" + ID (2 = unlocked, for good), and the two halves of a locked choice:
// asking for a rewarded ad, and granting the unlock when the reward arrives.
#pragma once

#include <string>

#include "ads/RewardUserDelegate.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace lock_scheme {

inline constexpr int kUnlocked = 2;

std::string key(int id);
bool is_unlocked(engine::World& world, int id);
// A button may be chosen at once when it carries no lock badge or its item is unlocked.
bool is_free(const engine::GameObject& button);
// The locked branch of a choice: the menu's single slot remembers the button whose
// reward is awaited, and the provider, when there is one, is asked for a rewarded ad.
void ask_for_reward(engine::World& world, int index, int& awaited, RewardUserDelegate reward);
// The reward: the button's item is stored as unlocked, its badge hides at once,
// the locked-item card that asked for the video closes and the button has its
// "Unlocked!" moment.
void grant(engine::GameObject& button);

}  // namespace lock_scheme
