// A fallback hook of the ad manager: the loads that were asked of a first
// source and are to run again on the second one if the first fails. Adding
// appends a registration, removing takes out the last equal one, and the list
// handed out for firing is a snapshot in registration order. Every change
// replaces the whole list in one compare-and-swap, so either thread may add or
// remove while the other fires, without a lock of our own.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

template <class Registration>
class FallbackHook {
 public:
  using List = std::vector<Registration>;

  void add(const Registration& registration) {
    replace([&](List& list) {
      list.push_back(registration);
      return true;
    });
  }

  // False when no registration equals `registration`.
  bool remove(const Registration& registration) {
    return replace([&](List& list) {
      auto last = std::find(list.rbegin(), list.rend(), registration);
      if (last == list.rend()) return false;
      list.erase(std::next(last).base());
      return true;
    });
  }

  List registrations() const { return *list_.load(); }
  // Empties the hook and hands out what it held, for firing: each registration
  // runs once.
  List take() { return *list_.exchange(std::make_shared<const List>()); }
  std::size_t size() const { return list_.load()->size(); }

 private:
  // `change` edits a copy of the current list and says whether it changed it;
  // the copy is published only if nobody published another list meanwhile.
  template <class Change>
  bool replace(Change change) {
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      if (!change(*next)) return false;
      if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return true;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
};
