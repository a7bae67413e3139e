// A fallback hook of the ad manager: the loads that were asked of a first
// source and are to run again on the second one if the first fails. Adding
// appends a registration, removing takes out the last equal one, and the list
// handed out for firing is a snapshot in registration order. Every change
// publishes a whole new list in one compare-and-swap, so either thread may add
// or remove while the other fires, without a lock.
//
// A replaced list is freed as soon as no thread is reading it. A reader marks
// the list it reads in one of a few reader slots; whoever replaces a list
// frees the replaced lists that no slot marks and keeps the others for a later
// change. So the hook never holds more lists than it has slots, however long
// the run.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <thread>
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

  List registrations() const {
    Reader reader(*this);
    return reader.current()->list;
  }
  std::size_t size() const {
    Reader reader(*this);
    return reader.current()->list.size();
  }
  // Empties the hook and hands out what it held, for firing: each registration
  // runs once.
  List take() {
    Version* old = current_.exchange(new Version{});
    List taken = old->list;  // others may still read it, but only its replacer frees it
    free_unread(old);
    return taken;
  }

 private:
  struct Version {
    List list;
    Version* next_replaced = nullptr;  // written only once the version is no longer current
  };

  // More than the threads that ever use one hook at once; a reader that finds
  // every slot taken waits for one.
  static constexpr std::size_t kReaderSlots = 8;

  // One reader slot, held for a reader's whole read; the version it marks is
  // not freed meanwhile.
  class Reader {
   public:
    explicit Reader(const FallbackHook& hook) : hook_(hook), slot_(hook.claim_slot()) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { hook_.release_slot(slot_); }

    // The current version, marked before it is read: it is read only once the
    // mark is seen to be in place while the version is still current.
    Version* current() {
      Version* seen = hook_.current_.load();
      for (;;) {
        hook_.marks_[slot_].store(seen);
        Version* again = hook_.current_.load();
        if (again == seen) return seen;
        seen = again;
      }
    }

   private:
    const FallbackHook& hook_;
    std::size_t slot_;
  };

  // `change` edits a copy of the current list and says whether it changed it;
  // the copy is published only if nobody published another list meanwhile.
  template <class Change>
  bool replace(Change change) {
    Version* replaced = nullptr;
    {
      Reader reader(*this);
      for (Version* seen = reader.current();; seen = reader.current()) {
        auto* next = new Version{seen->list};
        if (!change(next->list)) {
          delete next;
          return false;
        }
        if (current_.compare_exchange_strong(seen, next)) {
          replaced = seen;
          break;
        }
        delete next;
      }
    }
    free_unread(replaced);
    return true;
  }

  std::size_t claim_slot() const {
    for (;;) {
      for (std::size_t slot = 0; slot < kReaderSlots; ++slot)
        if (!taken_[slot].exchange(true, std::memory_order_acquire)) return slot;
      std::this_thread::yield();
    }
  }
  void release_slot(std::size_t slot) const {
    marks_[slot].store(nullptr);
    taken_[slot].store(false, std::memory_order_release);
  }

  // `old` is no longer current. It and the versions replaced before it are
  // freed unless a reader slot marks them; the marked ones wait for the next
  // change.
  void free_unread(Version* old) {
    keep(old);
    Version* waiting = replaced_.exchange(nullptr);
    std::array<const Version*, kReaderSlots> marked{};
    for (std::size_t slot = 0; slot < kReaderSlots; ++slot) marked[slot] = marks_[slot].load();
    while (waiting) {
      Version* v = std::exchange(waiting, waiting->next_replaced);
      if (std::find(marked.begin(), marked.end(), v) == marked.end())
        delete v;
      else
        keep(v);
    }
  }

  void keep(Version* old) {
    old->next_replaced = replaced_.load(std::memory_order_relaxed);
    while (!replaced_.compare_exchange_weak(old->next_replaced, old, std::memory_order_release,
                                            std::memory_order_relaxed)) {
    }
  }

  std::atomic<Version*> current_{new Version{}};
  std::atomic<Version*> replaced_{nullptr};  // replaced versions a reader may still hold
  mutable std::array<std::atomic<bool>, kReaderSlots> taken_{};
  mutable std::array<std::atomic<const Version*>, kReaderSlots> marks_{};
};
