// The main menu's promotion panel ("More fun"): a dim sheet under its card takes
// every tap beside the card and closes the panel, so nothing under it is reached;
// without a server the card is a compact one with a friendly line.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/content/player.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::Player;

constexpr const char* kPanel = "Canvas/PromotionPanel";
constexpr const char* kCard = "Canvas/PromotionPanel/Card";
constexpr const char* kDesignPanel = "Canvas/DesignPanel";

struct PromotionPanel : ::testing::Test, Player {
  PromotionPanel() {
    start_to_menu();
    tap("Play");
    tap("Pouch0");
    tap("MoreFun");
  }
  // A tap where `path` stands, on whatever is drawn over it there.
  void tap_over(const std::string& path) {
    const engine::Vec2 at = need(path).get<ui::RectTransform>()->screen_rect().center();
    world.input().push({engine::FingerAction::down, at});
    step();
    world.input().push({engine::FingerAction::up, at});
    step();
  }
};

struct TapCase {
  const char* name;
  const char* under;  // what the finger lands over
  bool panel_stays;
};

class PromotionPanelTaps : public PromotionPanel, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PromotionPanelTaps, ATapBesideTheCardClosesThePanelAndReachesNothingUnderIt) {
  const TapCase& c = GetParam();
  ASSERT_TRUE(shown(kPanel));
  tap_over(c.under);
  step(2);
  EXPECT_EQ(shown(kPanel), c.panel_stays);
  EXPECT_EQ(world.scene_name(), "MainMenu") << "no design was chosen through the sheet";
  EXPECT_TRUE(shown(kDesignPanel)) << "Back under the sheet was not pressed";
  EXPECT_FALSE(shown("Canvas/PouchPanel"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PromotionPanelTaps,
                         ::testing::Values(TapCase{"BackUnderTheSheet", "Canvas/DesignPanel/DesignBack", false},
                                           TapCase{"FreeDesignUnderTheSheet", "Canvas/DesignPanel/Design0", false},
                                           TapCase{"MiddleOfTheCard", kCard, true}),
                         testing_support::CaseName{});

TEST_F(PromotionPanel, WithoutAServerTheCardIsCompactAndSaysGamesAreOnTheirWay) {
  ASSERT_TRUE(shown(kPanel));
  EXPECT_TRUE(shown(std::string(kCard) + "/Text"));
  EXPECT_EQ(need(std::string(kCard) + "/Text").get<ui::Text>()->text, "New craft games are on their way!");
  EXPECT_EQ(world.find(std::string(kCard) + "/PromotionTile0"), nullptr) << "no tiles without a server";
  const ui::Rect card = need(kCard).get<ui::RectTransform>()->screen_rect();
  const ui::Rect screen = need("Canvas").get<ui::RectTransform>()->screen_rect();
  EXPECT_LT(card.size().y, screen.size().y * 0.45f) << "no big empty card";
  // The heading and the buttons still sit inside the smaller card.
  for (const char* part : {"Heading", "StudioGames", "Close"}) {
    const ui::Rect r = need(std::string(kCard) + "/" + part).get<ui::RectTransform>()->screen_rect();
    EXPECT_TRUE(card.contains(r.min) && card.contains(r.max)) << part;
  }
}

}  // namespace
