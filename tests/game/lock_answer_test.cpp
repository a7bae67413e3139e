// The answer to a tap on a lockable item: only a locked one answers, with the card
// saying whether a video can be had now (asked of the ad provider at the press:
// either rewarded format has an ad ready, whichever's turn it is).
#include "game/LockAnswer.h"

#include <gtest/gtest.h>

#include "game/LockedItemCard.h"
#include "game/rewardVideoCalling.h"
#include "platform/engine/object.h"
#include "platform/fx/tweens.h"
#include "platform/ui/text.h"
#include "tests/ads/recording_provider.h"
#include "tests/support/harness.h"

namespace {

using testing_support::Harness;

// Records requests like its base and answers the two readiness questions from flags. Both begin
// false, so a provider left untouched has no ad to offer.
class ReadyProvider : public testing_support::RecordingProvider {
 public:
  bool video = false;
  bool rewarded_interstitial = false;
  bool IsRewardedAdReady() override { return video; }
  bool IsRewardedInterstitialAdReady() override { return rewarded_interstitial; }
};

// With none there is no provider object at all; with empty there is one that has nothing ready.
// Both must lead to the card's no-video text.
enum class Provider { none, empty, video, rewarded_interstitial };

// An item of no known kind.
constexpr const char* kVideoText = "Watch a short video to unlock this item for good!";

struct AnswerCase {
  int stored;  // under the item's lock key
  bool badge;
  Provider provider;
  bool card_shown;
  const char* text;
  int rewarded_before = 0;  // rewarded requests made before the tap: 1 gives the turn to the rewarded interstitial
};

struct LockAnswerTest : ::testing::TestWithParam<AnswerCase> {
  void build(const AnswerCase& c) {
    // The key has to match the badge's ID of 40 below, and the value is stored before the build so
    // that the badge finds it when it is enabled.
    h.world.preferences().set_int("lock40", c.stored);
    h.world.build([&] {
      if (c.provider != Provider::none) {
        auto& provider = h.object("Provider").add<ReadyProvider>();
        provider.video = c.provider == Provider::video;
        provider.rewarded_interstitial = c.provider == Provider::rewarded_interstitial;
        // Earlier requests move the turn between the two formats. The rows with 0, 1 and 2 of them
        // show that the turn does not change the card's text.
        for (int i = 0; i < c.rewarded_before; ++i) provider.ShowRewardedAdsBoth({});
      }
      engine::GameObject& card_object = h.object("Card");
      auto& text = h.object("Message", &card_object).add<ui::Text>();
      card = &card_object.add<LockedItemCard>();
      card->Message = text.self<ui::Text>();
      // The card starts hidden, so finding it active after a tap can only be the answer's doing.
      card_object.set_active(false);
      button = &h.object("Item");
      lock = &h.object("Lock", button);
      lock->add<fx::Tweens>().add(fx::Tween::rotate("Wiggle", 0, 10, 0.1f));
      // An item without the badge has no lock to speak of and counts as free, whatever is stored.
      if (c.badge) {
        auto& badge = button->add<rewardVideoCalling>();
        badge.rewardIcon = lock->ref();
        badge.ID = 40;
      }
      answer = &button->add<LockAnswer>();
      answer->Card = card->self<LockedItemCard>();
    });
    h.step();
  }
  // The press comes first because that is when the provider is asked about its ads; the tap then
  // shows what was learnt.
  void tap() {
    answer->on_press({});
    answer->on_tap({});
  }
  Harness h;
  engine::GameObject* button = nullptr;
  engine::GameObject* lock = nullptr;
  LockedItemCard* card = nullptr;
  LockAnswer* answer = nullptr;
};

TEST_P(LockAnswerTest, OnlyALockedItemAnswersAndTheCardSaysWhetherAVideoCanBeHad) {
  const AnswerCase& c = GetParam();
  build(c);
  tap();
  EXPECT_EQ(card->object().active_self(), c.card_shown);
  // The lock wiggles along with the card, so a free item must leave both at rest.
  EXPECT_EQ(lock->get<fx::Tweens>()->is_playing("Wiggle"), c.card_shown && c.badge);
  // Rows that expect no card carry an empty text that is never compared.
  if (c.card_shown) {
    EXPECT_EQ(card->Message->text, c.text);
  }
}

// Stored values 0 and 1 both leave the item locked; the row with 2 has a video ready and still
// expects no card, since the item is already unlocked.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockAnswerTest,
    ::testing::Values(AnswerCase{0, true, Provider::none, true, LockedItemCard::kNoVideoText},
                      AnswerCase{1, true, Provider::empty, true, LockedItemCard::kNoVideoText},
                      AnswerCase{0, true, Provider::video, true, kVideoText},
                      AnswerCase{0, true, Provider::rewarded_interstitial, true, kVideoText},
                      AnswerCase{0, true, Provider::rewarded_interstitial, true, kVideoText, 1},
                      AnswerCase{0, true, Provider::video, true, kVideoText, 1},
                      AnswerCase{0, true, Provider::video, true, kVideoText, 2},
                      AnswerCase{2, true, Provider::video, false, ""},
                      AnswerCase{0, false, Provider::none, false, ""}));

TEST_F(LockAnswerTest, TheCardSaysWhatTheVideoUnlocksNamingTheKindOfItem) {
  // A plain TEST_F has no parameter, so the case is handed to build() here; calling GetParam()
  // would fail. The case's own text is not used.
  build({0, true, Provider::video, true, ""});
  // Set after the start, so the name has to be read at the tap.
  answer->Item = "towel";
  tap();
  EXPECT_EQ(card->Message->text, "Watch a short video to unlock this towel for good!");
}

TEST_F(LockAnswerTest, TheCardClosesByItselfAndASecondTapStartsItsTimeAgain) {
  // The second tap comes at 1.5 seconds and the check at 3, by when a card timed from the first
  // tap would have closed if CloseAfter is under 3. The last run ends 0.05 seconds past CloseAfter
  // as counted from the second tap. CloseAfter must stay above 1.5 for these times to hold.
  build({0, true, Provider::none, true, LockedItemCard::kNoVideoText});
  tap();
  h.run_for(1.5);
  tap();
  h.run_for(1.5);
  EXPECT_TRUE(card->object().active_self());
  h.run_for(card->CloseAfter - 1.5 + 0.05);
  EXPECT_FALSE(card->object().active_self());
}

}  // namespace
