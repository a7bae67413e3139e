// Whether the game may ask the ad networks for anything yet. The run's consent
// flow (GDPR_Manager) closes the gate as it is made and opens it when the flow
// ends: the player has answered the form, or need not answer it, or the consent
// service could not be reached (its error is written then). A request made while
// the gate is closed waits and is made, in order, once it opens. A world without
// a consent flow is open from the start. One gate for each world.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/world.h"

class ConsentGate {
 public:
  static ConsentGate& of(engine::World& world);

  bool is_open() const { return open_; }
  void close() { open_ = false; }
  // Makes the requests that waited, on the behaviours still there.
  void open(engine::World& world);

  // Runs `request` on `owner` now while open, else once the gate opens; a
  // request whose owner is gone by then is skipped with a warning.
  template <class T>
  void when_open(T& owner, void (T::*request)(), const char* what) {
    if (open_) {
      (owner.*request)();
      return;
    }
    waiting_.push_back([target = owner.template self<T>(), request, name = std::string(what)] {
      if (T* behaviour = target.get()) {
        behaviour->world().guarded(behaviour, name.c_str(), [&] { (behaviour->*request)(); });
      } else if (engine::World* world = target.world()) {
        world->log().warning(name + " skipped: its ad manager is gone");
      }
    });
  }

 private:
  bool open_ = true;
  std::vector<std::function<void()>> waiting_;
};
