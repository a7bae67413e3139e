// Callbacks that the ad layer keeps beyond the frame they were made in: the reward
// of a rewarded ad, and the step that runs after the loading overlay. Each is bound
// to the behaviour that made it, through a handle, so a reward that arrives after
// that behaviour is gone is skipped with a warning instead of calling into nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class RewardUserDelegate {
 public:
  RewardUserDelegate() = default;
  RewardUserDelegate(engine::Component& owner, std::string name, std::function<void()> call);

  // A callback running `method` of `owner`.
  template <class T>
  static RewardUserDelegate bind(T& owner, void (T::*method)(), std::string name) {
    return RewardUserDelegate(owner, std::move(name), [&owner, method] { (owner.*method)(); });
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  const std::string& name() const { return name_; }
  // Runs the callback when its behaviour still exists; an exception from it costs
  // only this call.
  void operator()() const;

 private:
  engine::Ref<engine::Component> owner_;
  std::string name_;
  std::function<void()> call_;
};

// The loading overlay's follow-up has the same shape as a reward.
using AfterLoading = RewardUserDelegate;
