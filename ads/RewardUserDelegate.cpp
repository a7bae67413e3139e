/*
 * Runs a stored callback only after its owner's handle resolves; an empty delegate does nothing.
 */
#include "ads/RewardUserDelegate.h"

#include "platform/engine/world.h"

RewardUserDelegate::RewardUserDelegate(engine::Component& owner, std::string name, std::function<void()> call)
    : owner_(owner.self<engine::Component>()), name_(std::move(name)), call_(std::move(call)) {}

void RewardUserDelegate::operator()() const {
  if (!call_) return;
  engine::Component* owner = owner_.get();
  if (!owner) {
    if (engine::World* world = owner_.world())
      world->log().warning("Callback " + name_ + " skipped: its behaviour is gone");
    return;
  }
  // A callback made by `bind` holds a plain reference to the owner, so the handle check must come
  // first.
  owner->world().guarded(owner, name_.c_str(), [this] { call_(); });
}
