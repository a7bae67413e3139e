/*
 * Checks the hook's list with plain ints: equal values may be registered twice, remove takes out
 * the last equal one and reports whether it found any, and take hands back the whole list in order
 * and empties it.
 */
#include "ads/FallbackHook.h"

#include <gtest/gtest.h>

namespace {

using Hook = FallbackHook<int>;

TEST(FallbackHook, RemovingTakesOutTheLastEqualRegistration) {
  Hook hook;
  for (int r : {1, 2, 1, 3}) hook.add(r);
  EXPECT_TRUE(hook.remove(1));
  EXPECT_EQ(hook.registrations(), (Hook::List{1, 2, 3}));
  EXPECT_FALSE(hook.remove(7));
  EXPECT_EQ(hook.size(), 3u);
}

TEST(FallbackHook, FiringHandsOutEveryRegistrationInOrderOnce) {
  Hook hook;
  for (int r : {4, 4, 5}) hook.add(r);
  const Hook::List snapshot = hook.registrations();
  hook.add(6);
  EXPECT_EQ(snapshot, (Hook::List{4, 4, 5}));  // a snapshot does not follow later changes
  EXPECT_EQ(hook.take(), (Hook::List{4, 4, 5, 6}));
  EXPECT_EQ(hook.size(), 0u);
  EXPECT_TRUE(hook.take().empty());
}

}  // namespace
