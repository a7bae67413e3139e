/*
 * Sets a button's look through its first two children; clearing the row before selecting keeps a
 * single button marked.
 */
#include "level2/ChoiceButtons.h"

#include "platform/engine/object.h"
#include "platform/fx/animator.h"

namespace choice_buttons {

void highlight(engine::GameObject& button, bool on) {
  button.child(1).require<fx::Animator>().set_enabled(on);
}

void select(engine::GameObject& button) {
  button.child(0).set_active(true);
  highlight(button, true);
}

void unselect(engine::GameObject& button) {
  button.child(0).set_active(false);
  highlight(button, false);
}

void clear(const std::vector<engine::ObjectRef>& buttons, bool reset_scale) {
  for (const engine::ObjectRef& ref : buttons) {
    engine::GameObject& button = *ref;
    unselect(button);
    // unselect() has already stopped the animator, so no pulse overwrites the reset size.
    if (reset_scale) button.child(1).set_local_scale({1, 1, 1});
  }
}

}  // namespace choice_buttons
