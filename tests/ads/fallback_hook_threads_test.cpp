// The fallback hook changed and fired from two threads at once for a long run:
// every registration stays whole, and the lists it replaces are given back as
// they go, so what it holds stays within a fixed size however many changes
// there were.
#include "ads/FallbackHook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// A registration that counts how many copies of it are alive, in every list the
// hook holds or has handed out.
struct Counted {
  static inline std::atomic<long> alive{0};

  explicit Counted(int owner) : owner(owner) { ++alive; }
  Counted(const Counted& other) : owner(other.owner) { ++alive; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
  bool operator==(const Counted&) const = default;

  int owner;
};

// Thread-sanitised runs are many times slower; they make fewer changes but
// check the same bound.
#if defined(__SANITIZE_THREAD__)
constexpr long kOperationsPerThread = 50'000;
#else
constexpr long kOperationsPerThread = 500'000;
#endif

// Two registrations in the hook, and for each thread the list it reads, the
// copy it edits and the list it took: a handful of copies, whatever the length
// of the run.
constexpr long kMostAlive = 32;

// One thread's share: add its own registration, then fire the hook or take the
// registration out again; every operation counts as one.
long soak(FallbackHook<Counted>& hook, int owner) {
  long most_alive = 0;
  for (long i = 0; i < kOperationsPerThread; i += 2) {
    hook.add(Counted(owner));
    if (i % 6 == 0) {
      for (const Counted& fired : hook.take()) EXPECT_TRUE(fired.owner == 1 || fired.owner == 2);
    } else {
      hook.remove(Counted(owner));
    }
    most_alive = std::max(most_alive, Counted::alive.load());
  }
  return most_alive;
}

TEST(FallbackHookThreads, ALongRunOfChangesAndFiresFromTwoThreadsHoldsAFixedSize) {
  {
    FallbackHook<Counted> hook;
    long most_alive_other = 0;
    std::thread other([&] { most_alive_other = soak(hook, 2); });
    const long most_alive_here = soak(hook, 1);
    other.join();

    EXPECT_LE(most_alive_here, kMostAlive);
    EXPECT_LE(most_alive_other, kMostAlive);
    EXPECT_LE(hook.size(), 2u);
    EXPECT_LE(Counted::alive.load(), 2);
  }
  EXPECT_EQ(Counted::alive.load(), 0);
}

}  // namespace
