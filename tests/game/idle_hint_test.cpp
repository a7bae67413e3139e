// The gesture hand of a step: it comes when the screen has been left alone while a
// tool of its step can be dragged, goes at the first touch, and never outlasts
// its tools; a two-gesture step shows each hand in its turn.
#include "game/IdleHint.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/MyDragScript.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using testing_support::Harness;

// The hint component sits on the parent of the hand, so hiding the hand does not deactivate the
// object that runs the hint.
struct IdleHintTest : ::testing::Test {
  IdleHintTest() {
    h.world.build([&] {
      tool = &h.object("Tool");
      tool->add<ui::RectTransform>();
      tool->add<ui::CanvasGroup>();
      drag = &tool->add<MyDragScript>();
      mark = &h.object("Mark");
      engine::GameObject& holder = h.object("Hint");
      hand = &h.object("Hand", &holder);
      hint = &holder.add<IdleHint>();
      hint->Hand = hand->ref();
      hint->Tools.push_back(tool->ref());
    });
  }
  bool hand_shown() const { return hand->active_self(); }
  // Any action but up puts the finger on the screen, where it stays through later steps until up
  // is sent.
  void finger(engine::FingerAction action) { h.world.input().set_finger(action != engine::FingerAction::up, {}); }

  Harness h;
  engine::GameObject* tool = nullptr;
  engine::GameObject* mark = nullptr;
  engine::GameObject* hand = nullptr;
  MyDragScript* drag = nullptr;
  IdleHint* hint = nullptr;
};

TEST_F(IdleHintTest, ComesAfterTheScreenHasBeenLeftAlone) {
  h.run_for(hint->IdleSeconds - 0.1);
  EXPECT_FALSE(hand_shown());
  // The two runs end 0.1 seconds before and 0.1 seconds after IdleSeconds, which brackets the
  // moment the hand appears.
  h.run_for(0.2);
  EXPECT_TRUE(hand_shown());
}

TEST_F(IdleHintTest, GoesAtTheFirstTouchAndComesBackAfterTheLift) {
  h.run_for(hint->IdleSeconds + 0.1);
  finger(engine::FingerAction::down);
  h.step();
  EXPECT_FALSE(hand_shown());
  // The finger is still down and has not moved; resting on the screen must not count as leaving it
  // alone.
  h.run_for(3);
  EXPECT_FALSE(hand_shown());
  finger(engine::FingerAction::up);
  h.run_for(hint->IdleSeconds + 0.1);
  EXPECT_TRUE(hand_shown());
}

TEST_F(IdleHintTest, NeverOutlastsItsTools) {
  h.run_for(hint->IdleSeconds + 0.1);
  drag->set_enabled(false);  // the tool is done
  h.step();
  EXPECT_FALSE(hand_shown());
  // The drag is enabled again so that only the inactive object can keep the hand away in the
  // second half.
  drag->set_enabled(true);
  tool->set_active(false);  // the tool is put away
  h.run_for(hint->IdleSeconds + 0.1);
  EXPECT_FALSE(hand_shown());
}

struct MarkCase {
  IdleHint::MarkRule rule;
  bool before_the_mark_goes;
  bool after_it_has_gone;
};

class TwoGestures : public IdleHintTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(TwoGestures, EachHandInItsTurn) {
  hint->Rule = GetParam().rule;
  hint->Mark = mark->ref();
  h.run_for(hint->IdleSeconds + 0.1);
  // The mark still exists here, so once_gone must hold the hand back although the idle time has
  // passed.
  EXPECT_EQ(hand_shown(), GetParam().before_the_mark_goes);
  h.world.destroy(*mark);
  // A full idle time is allowed after the mark goes, so the result does not depend on whether the
  // wait starts afresh.
  h.run_for(hint->IdleSeconds + 0.1);
  EXPECT_EQ(hand_shown(), GetParam().after_it_has_gone);
}

// The tool stays draggable throughout, so only the rule makes the difference: none ignores the
// mark, while_there loses its hand with it, and once_gone gets its hand only afterwards.
INSTANTIATE_TEST_SUITE_P(Rules, TwoGestures,
                         ::testing::Values(MarkCase{IdleHint::MarkRule::none, true, true},
                                           MarkCase{IdleHint::MarkRule::while_there, true, false},
                                           MarkCase{IdleHint::MarkRule::once_gone, false, true}));

// An aimed hand follows the target that is left: it runs from the gesture's
// start to its end, rests there with its fingertip on the end, and shows only
// while a target is left.
struct AimedHint : IdleHintTest {
  AimedHint() {
    hint->Fingertip = {-6, 54};
    hint->Aim = [this]() -> std::optional<IdleHint::Gesture> {
      if (!target_left) return std::nullopt;
      return IdleHint::Gesture{{600, -40}, target};
    };
  }
  engine::Vec2 fingertip() const { return hand->local_position().xy() + hint->Fingertip; }
  void wait_to_show() { h.run_for(hint->IdleSeconds + h.kDt); }

  engine::Vec2 target{100, 50};
  bool target_left = true;
};

TEST_F(AimedHint, RestsWithItsFingertipOnTheTargetAtTheEndOfEachGesture) {
  wait_to_show();
  ASSERT_TRUE(hand_shown());
  EXPECT_NEAR(fingertip().x, 600, 5) << "it starts where the tool is";
  h.run_for(hint->GestureSeconds + hint->RestSeconds / 2);
  EXPECT_NEAR(fingertip().x, 100, 0.01);
  EXPECT_NEAR(fingertip().y, 50, 0.01);
}

TEST_F(AimedHint, MovesOnWithTheTargetAndGoesWhenNoneIsLeft) {
  wait_to_show();
  target = {-200, -120};  // the first spot is done; the next comes into view
  h.run_for(hint->GestureSeconds + hint->RestSeconds / 2);
  EXPECT_NEAR(fingertip().x, -200, 0.01);
  EXPECT_NEAR(fingertip().y, -120, 0.01);
  target_left = false;
  h.step();
  EXPECT_FALSE(hand_shown());
  h.run_for(hint->IdleSeconds * 3);
  EXPECT_FALSE(hand_shown()) << "a hand pointing at nothing left";
}

}  // namespace
