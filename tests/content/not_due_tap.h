// What both levels show for a tap on a step button that is not due: the button
// shakes with a soft click of its own, and no step cue plays and no click goes
// through.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/fx/tweens.h"
#include "tests/content/player.h"

namespace testing_support {

inline int audio_plays(const Player& p, const std::string& object) {
  int n = 0;
  for (const engine::TraceEvent& e : p.events("audio")) n += e.text("object") == object && e.text("action") == "play";
  return n;
}

inline void expect_not_due_answer(Player& p, const std::string& button) {
  const std::size_t sounds = p.events("sound").size();
  p.tap(button);
  EXPECT_TRUE(p.need(button).get<fx::Tweens>()->is_playing("Shake"));
  EXPECT_EQ(audio_plays(p, button), 1);
  EXPECT_EQ(p.events("sound").size(), sounds);  // no step cue
  EXPECT_TRUE(p.events("click").empty());
}

}  // namespace testing_support
