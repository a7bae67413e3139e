/*
 * Checks a typewriter that reveals a sentence in a text label one character at a time. Each test
 * builds an inactive object through typewriter(), activates it to start the typing, then steps
 * game time and reads the label.
 */
#include <gtest/gtest.h>

#include "game/DialogueManager.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct DialogueTest : ::testing::Test {
  DialogueManager& typewriter(const std::string& sentence) {
    auto& object = h.object("Dialogue");
    // Activation starts the typing, so the object stays inactive until the label and the sentence
    // are set.
    object.set_active(false);
    auto& text = object.add<ui::Text>();
    text.text = "old";
    label = &text;
    auto& dialogue = object.add<DialogueManager>();
    dialogue.DialogueText = text.self<ui::Text>();
    dialogue.sentence = sentence;
    return dialogue;
  }
  const std::string& shown() const { return label->text; }
  // Game time from now until the text next changes.
  double until_change(int limit = 200) {
    const std::string before = shown();
    const double from = h.world.time().game_time;
    // Gives up after limit frames: 200 frames at 60 a second return about 3.33 seconds even if the
    // text never changed.
    for (int i = 0; i < limit && shown() == before; ++i) h.step();
    return h.world.time().game_time - from;
  }
  Harness h;
  ui::Text* label = nullptr;
};

TEST_F(DialogueTest, TheFirstCharacterAppearsAfterStartingTimeAndTheRestOneByOne) {
  auto& dialogue = typewriter("Sew!");
  dialogue.object().set_active(true);
  // Activation must already have cleared "old"; otherwise the clearing would be the first change
  // seen, well before one second.
  EXPECT_NEAR(until_change(), 1.0, 1e-6);
  EXPECT_EQ(shown(), "S");
  // TypingTime (3 frames at 60 a second) plus one more frame.
  EXPECT_NEAR(until_change(), 4 * Harness::kDt, 1e-6);
  EXPECT_EQ(shown(), "Se");
  h.run_for(1.0);
  EXPECT_EQ(shown(), "Sew!");
  EXPECT_EQ(h.world.routine_count(), 0u);
}

TEST_F(DialogueTest, AnEmptySentenceLeavesTheTextEmptyAndEndsAtOnce) {
  auto& dialogue = typewriter("");
  dialogue.object().set_active(true);
  h.run_for(1.0);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(h.world.routine_count(), 0u);
}

TEST_F(DialogueTest, DisplaySentenceWhileTypingStartsAgainFromAnEmptyText) {
  auto& dialogue = typewriter("Stitch");
  dialogue.object().set_active(true);
  h.run_for(1.2);
  ASSERT_GT(shown().size(), 1u);
  dialogue.DisplaySentence();
  // A direct call shows the first character at once, without the starting delay that activation
  // brings.
  EXPECT_EQ(shown(), "S");
  h.run_for(2.0);
  EXPECT_EQ(shown(), "Stitch");
}

TEST_F(DialogueTest, ShowingTheObjectAgainRestartsFromEmpty) {
  auto& dialogue = typewriter("Glue");
  dialogue.object().set_active(true);
  h.run_for(1.1);
  dialogue.object().set_active(false);
  h.run_for(2.0);
  const std::string stopped_at = shown();
  EXPECT_LT(stopped_at.size(), 4u);
  dialogue.object().set_active(true);
  h.run_for(1.0);
  EXPECT_EQ(shown(), "G");
}

TEST_F(DialogueTest, ACharacterOfSeveralBytesAppearsWhole) {
  auto& dialogue = typewriter("é!");
  dialogue.object().set_active(true);
  until_change();
  // In UTF-8 this letter takes two bytes, so typing byte by byte would show half a character
  // first.
  EXPECT_EQ(shown(), "é");
  until_change();
  EXPECT_EQ(shown(), "é!");
}

}  // namespace
