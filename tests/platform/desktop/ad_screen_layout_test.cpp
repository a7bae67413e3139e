// The test ad card and the consent dialog on every screen shape: their parts
// stay apart, and the card's title fits on one line of the card.
#include "platform/frame/ad_screen_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace {

using frame::ScreenRect;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// DejaVu Sans Bold's letters are about 0.65 of the text size wide on average.
constexpr float kBoldLetterWidth = 0.65f;
const std::string kLongestTitle = "AdMob · App open";

struct ShapeCase {
  std::string name;
  int width, height;
};

class AdScreenShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(AdScreenShape, TheCardsPartsStayApartAndItsTitleFitsOnOneLine) {
  sdk::ShownAdView view;
  view.may_close = true;
  const frame::FullScreenAdLayout l = frame::full_screen_ad_layout(GetParam().width, GetParam().height, view);
  ASSERT_TRUE(l.close_button.has_value());
  EXPECT_FALSE(overlap(l.badge, *l.close_button));
  EXPECT_FALSE(overlap(l.title, l.unit));
  EXPECT_LE(static_cast<float>(kLongestTitle.size()) * kBoldLetterWidth * l.text_pixels, l.card.width);
}

TEST_P(AdScreenShape, TheConsentAnswersStayInsideTheDialog) {
  const frame::ConsentDialogLayout l = frame::consent_dialog_layout(GetParam().width, GetParam().height);
  EXPECT_FALSE(overlap(l.refuse_button, l.consent_button));
  EXPECT_FALSE(overlap(l.text, l.consent_button));
  EXPECT_LE(l.consent_button.x + l.consent_button.width, l.dialog.x + l.dialog.width);
}

INSTANTIATE_TEST_SUITE_P(Screens, AdScreenShape,
                         ::testing::Values(ShapeCase{"Landscape", 1280, 720}, ShapeCase{"Portrait", 720, 1280},
                                           ShapeCase{"TallPortrait", 720, 1600}, ShapeCase{"Square", 1000, 1000},
                                           ShapeCase{"UltraWide", 2560, 720}),
                         testing_support::CaseName());

}  // namespace
