// The back step of a panel: back to the panel before, or only closing, or asking
// its question instead; the question's answers.
#include "game/BackStep.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "tests/support/harness.h"

namespace {

using testing_support::Harness;

// Sets up the moment when the panel is open: the panel before it and the question exist but are
// hidden. Previous and Question stay unset, so each test connects only what it needs, and yes
// counts how often the question's OnYes has run.
struct BackStepTest : ::testing::Test {
  BackStepTest() {
    h.world.build([&] {
      before = &h.object("Before");
      panel = &h.object("Panel");
      step = &panel->add<BackStep>();
      question_object = &h.object("Question");
      question = &question_object->add<QuestionCard>();
      question->OnYes = [this] { ++yes; };
      before->set_active(false);
      question_object->set_active(false);
    });
  }
  Harness h;
  engine::GameObject* before = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* question_object = nullptr;
  BackStep* step = nullptr;
  QuestionCard* question = nullptr;
  int yes = 0;
};

TEST_F(BackStepTest, GoesBackToThePanelBefore) {
  step->Previous = before->ref();
  step->Back();
  EXPECT_FALSE(panel->active_self());
  EXPECT_TRUE(before->active_self());
}

TEST_F(BackStepTest, WithoutAPanelBeforeItOnlyCloses) {
  // With neither Previous nor Question set, Back hides its own panel and opens nothing.
  step->Back();
  EXPECT_FALSE(panel->active_self());
  EXPECT_FALSE(before->active_self());
}

TEST_F(BackStepTest, WithAQuestionItAsksAndStays) {
  step->Previous = before->ref();
  // Both are set here, to show that the question goes first and Previous is left alone.
  step->Question = question->self<QuestionCard>();
  step->Back();
  EXPECT_TRUE(question->is_open());
  EXPECT_TRUE(panel->active_self());
  EXPECT_FALSE(before->active_self());
  question->No();
  EXPECT_FALSE(question->is_open());
  EXPECT_EQ(yes, 0);
  // No has left the panel open, so the same step can ask again.
  step->Back();
  question->Yes();
  EXPECT_FALSE(question->is_open());
  // Exactly 1 after a No and a Yes: only the Yes reached the callback.
  EXPECT_EQ(yes, 1);
}

}  // namespace
