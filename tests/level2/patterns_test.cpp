/*
 * Chooses patterns by calling the tool directly and checks which pattern of the chosen pouch is
 * shown, which button is marked and how often the use is counted. A free pattern appears at once,
 * while a locked one waits until the recording provider pays its reward. Pouch 1 is chosen instead
 * of the default 0, so a tool that ignored the pouch number would show the wrong set.
 */
#include "level2/Patterns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rewardVideoCalling.h"
#include "platform/fx/animator.h"
#include "tests/level2/level2_world.h"

using engine::GameObject;

namespace {

// Index of the last of the six buttons. The buttons are the page's first children, added in order,
// so the same number also serves as a child index.
constexpr int kLocked = 5;

// Two pouches with six patterns each (pouch 1 chosen), and six pattern buttons,
// the last one locked.
struct PatternBench {
  PatternBench() {
    h.add_records(1);
    h.world.build([&] {
      h.add_provider();
      GameObject& page = h.object("PatternPage");
      tool = &page.add<Patterns>();
      for (int p = 0; p < 2; ++p) {
        GameObject& set = h.object("Patterns" + std::to_string(p));
        for (int k = 0; k < 6; ++k) {
          GameObject& pattern = h.object("Pattern" + std::to_string(k), &set);
          pattern.add<fx::Animator>().add_state({"shine", fx::ClipKind::pulse, 0.1f, 1, {}, true});
          // Patterns start hidden, and so does their set, so whatever is active later was shown by
          // the tool.
          pattern.set_active(false);
        }
        set.set_active(false);
        sets.push_back(&set);
        tool->Pattern.push_back(set.ref());
      }
      for (int k = 0; k < 6; ++k)
        tool->Buttons.push_back(level2_testing::add_step_button(h.world, "Button" + std::to_string(k), page).ref());
      auto& badge = page.child(kLocked).add<rewardVideoCalling>();
      // The ID forms the preference key: 51 is stored as "lock51", which the reward test reads
      // back.
      badge.ID = 51;
      badge.rewardIcon = h.object("Lock", &page.child(kLocked)).ref();
    });
    h.step();
    h.trace.clear();
  }
  // Looks at each pattern's own flag in the chosen set; an empty list means none, and two entries
  // would mean that the old pattern was not replaced.
  std::vector<int> shown() const {
    std::vector<int> out;
    for (int k = 0; k < 6; ++k)
      if (sets[1]->child(static_cast<std::size_t>(k)).active_self()) out.push_back(k);
    return out;
  }

  level2_testing::Level2World h;
  Patterns* tool = nullptr;
  std::vector<GameObject*> sets;
};

TEST(Patterns, WhenFirstEnabledItShowsThePatternsOfTheChosenPouch) {
  PatternBench b;
  EXPECT_FALSE(b.sets[0]->active_self());
  EXPECT_TRUE(b.sets[1]->active_self());
  EXPECT_TRUE(b.shown().empty());
}

TEST(Patterns, AChoiceReplacesThePatternPlaysTheClickTwiceAndCountsOnlyOnce) {
  PatternBench b;
  b.tool->EnablePattern(2);
  EXPECT_EQ(b.shown(), (std::vector<int>{2}));
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{0, 0}));
  EXPECT_TRUE(b.sets[1]->child(2).get<fx::Animator>()->enabled());
  b.tool->EnablePattern(4);
  EXPECT_EQ(b.shown(), (std::vector<int>{4}));
  EXPECT_TRUE(b.tool->Buttons[4]->child(0).active_self());
  EXPECT_FALSE(b.tool->Buttons[2]->child(0).active_self());
  // Two choices were made, 2 and then 4, yet the use counts once.
  EXPECT_EQ(b.h.state().Count, 1);
}

TEST(Patterns, ALockedPatternIsShownOnlyWhenItsRewardArrives) {
  PatternBench b;
  b.tool->EnablePattern(kLocked);
  EXPECT_TRUE(b.shown().empty());
  EXPECT_EQ(b.tool->BtnID, kLocked);
  // Asking for a locked pattern stays silent; the tool just remembers the button in BtnID until
  // the reward comes.
  EXPECT_TRUE(b.h.cues().empty());
  b.h.provider->pay_last_reward();
  EXPECT_EQ(b.shown(), (std::vector<int>{kLocked}));
  EXPECT_EQ(b.h.world.preferences().get_int("lock51"), 2);
  EXPECT_EQ(b.h.state().Count, 1);
}

}  // namespace
