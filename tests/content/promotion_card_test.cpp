// The promotion card's two looks: compact with its friendly line while no tile
// shows a picture, tall enough for the tiles and without the line once one does,
// also when the picture arrives while the card stands open. What is pinned to the
// card's edges stays at them.
#include "content/promotion_card.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using content::PromotionCard;

constexpr engine::Vec2 kCompact{900, 440};
constexpr engine::Vec2 kTall{1100, 700};
constexpr float kHeadingBelowTop = 95;

struct CardCase {
  const char* name;
  bool arrived_before;  // a tile's picture was there when the card opened
  bool arrives_while_open;
  bool tall;
};

struct PromotionCardTest : ::testing::TestWithParam<CardCase> {
  PromotionCardTest() {
    h.world.build([&] {
      panel = &h.object("Panel");
      auto& card = h.object("Card", panel).add<ui::RectTransform>();
      card.size = kTall;
      auto& heading = h.object("Heading", &card.object()).add<ui::RectTransform>();
      heading.anchor = {0.5f, 1};
      heading.set_anchored_position({0, -kHeadingBelowTop});
      message = &h.object("Text", &card.object());
      auto& fit = panel->add<PromotionCard>();
      fit.compact_size = kCompact;
      fit.tiles_size = kTall;
      fit.card = card.self<ui::RectTransform>();
      fit.message = message->ref();
      for (const char* name : {"Tile0", "Tile1"}) {
        auto& picture = h.object(name, &card.object()).add<ui::RawImage>();
        picture.set_enabled(false);
        fit.tiles.push_back(picture.self<ui::RawImage>());
      }
      this->heading = &heading;
      this->card = &card;
      this->fit = &fit;
      panel->set_active(false);
    });
  }
  void picture_arrives() { fit->tiles[1]->set_enabled(true); }

  testing_support::Harness h;
  engine::GameObject* panel = nullptr;
  engine::GameObject* message = nullptr;
  ui::RectTransform* card = nullptr;
  ui::RectTransform* heading = nullptr;
  PromotionCard* fit = nullptr;
};

TEST_P(PromotionCardTest, TheCardIsTallWithTilesAndCompactWithItsLineOtherwise) {
  const CardCase& c = GetParam();
  if (c.arrived_before) picture_arrives();
  panel->set_active(true);
  h.step();
  if (c.arrives_while_open) {
    picture_arrives();
    h.step();
  }
  EXPECT_EQ(card->size, c.tall ? kTall : kCompact);
  EXPECT_EQ(message->active_self(), !c.tall);
  EXPECT_EQ(fit->shows_tiles(), c.tall);
  EXPECT_FLOAT_EQ(card->local_rect().max.y - heading->object().local_position().y, kHeadingBelowTop)
      << "the heading stays at the top edge";
}

INSTANTIATE_TEST_SUITE_P(Cases, PromotionCardTest,
                         ::testing::Values(CardCase{"NothingArrived", false, false, false},
                                           CardCase{"ArrivedBefore", true, false, true},
                                           CardCase{"ArrivesWhileOpen", false, true, true}),
                         testing_support::CaseName{});

}  // namespace
