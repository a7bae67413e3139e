// The cards a scene puts over everything else, shared by the menus and both
// levels: a yes-or-no question ("Leave this pouch?") and the locked-item card.
// Build them last on the scene's canvas, so that they are drawn on top.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/world.h"

class LockedItemCard;
class QuestionCard;

namespace content::cards {

struct Question {
  std::string name;      // the card's object name ("LeaveQuestion")
  std::string question;  // "Leave this pouch?"
  std::string detail;    // a line under it
  std::string yes;       // the two answers' labels
  std::string no;
  std::function<void()> on_yes;
};

// Hidden until asked; a dim sheet under the card keeps taps off the scene.
QuestionCard& question_card(engine::World& world, engine::GameObject& canvas, Question q);

// The level's Back button (which carries the GotoScene that leaves) and Esc ask
// "Leave this pouch?" before the work is thrown away, with `what_goes` saying
// what goes and what stays; leaving goes to the menu, whose design choice then
// asks for an interstitial.
void ask_before_leaving(engine::World& world, engine::GameObject& canvas, engine::GameObject& back,
                        const std::string& what_goes);

// Hidden until a locked item is tapped; it lets taps through to the scene. It
// stands at `at` (canvas units from the middle), clear of the locked items.
LockedItemCard& locked_item_card(engine::World& world, engine::GameObject& canvas, engine::Vec2 at);

// Gives a lockable button its answer: the lock wiggles and `card` shows, naming
// the kind of item after the button's name ("Towel3": this towel). The button's
// lock badge is its rewardVideoCalling's rewardIcon; the badge also gets the
// "Unlocked!" sign that the reward shows for a moment.
void answer_when_locked(engine::GameObject& button, LockedItemCard& card);

}  // namespace content::cards
