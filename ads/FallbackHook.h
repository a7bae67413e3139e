// A fallback hook of the ad manager: the loads that were asked of a first
// source and are to run again on the second one if the first fails. Adding
// appends a registration, removing takes out the last equal one, and the list
// handed out for firing is a snapshot in registration order. Every change
// publishes a whole new list in one compare-and-swap, so either thread may add
// or remove while the other fires, without a lock.
//
// A replaced list is kept until the hook goes, so a thread still reading it
// never finds it freed; the manager changes a hook a few times per ad.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

template <class Registration>
class FallbackHook {
 public:
  using List = std::vector<Registration>;

  FallbackHook() = default;
  FallbackHook(const FallbackHook&) = delete;
  FallbackHook& operator=(const FallbackHook&) = delete;
  ~FallbackHook() {
    delete current_.load();
    for (Version* v = replaced_.load(); v;) delete std::exchange(v, v->next_replaced);
  }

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

  List registrations() const { return current_.load(std::memory_order_acquire)->list; }
  std::size_t size() const { return current_.load(std::memory_order_acquire)->list.size(); }
  // Empties the hook and hands out what it held, for firing: each registration
  // runs once.
  List take() {
    Version* old = current_.exchange(new Version{}, std::memory_order_acq_rel);
    keep(old);
    return old->list;
  }

 private:
  struct Version {
    List list;
    Version* next_replaced = nullptr;  // written only once the version is no longer current
  };

  // `change` edits a copy of the current list and says whether it changed it;
  // the copy is published only if nobody published another list meanwhile.
  template <class Change>
  bool replace(Change change) {
    Version* seen = current_.load(std::memory_order_acquire);
    for (;;) {
      auto* next = new Version{seen->list};
      if (!change(next->list)) {
        delete next;
        return false;
      }
      if (current_.compare_exchange_weak(seen, next, std::memory_order_acq_rel, std::memory_order_acquire)) {
        keep(seen);
        return true;
      }
      delete next;
    }
  }

  void keep(Version* old) {
    old->next_replaced = replaced_.load(std::memory_order_relaxed);
    while (!replaced_.compare_exchange_weak(old->next_replaced, old, std::memory_order_release,
                                            std::memory_order_relaxed)) {
    }
  }

  std::atomic<Version*> current_{new Version{}};
  std::atomic<Version*> replaced_{nullptr};
};
