// A column whose hidden items leave no hole: the shown ones stand one under the
// other from the top, in order.
#include "platform/ui/column_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

struct HiddenCase {
  std::vector<bool> shown;
  std::vector<float> y;  // of each item, shown or not (a hidden one keeps its place)
};

class ColumnLayoutTest : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(ColumnLayoutTest, ShownItemsCloseUp) {
  testing_support::Harness h;
  std::vector<engine::GameObject*> items;
  h.world.build([&] {
    auto& column = h.object("Column").add<ui::ColumnLayout>();
    column.top = 100;
    column.spacing = 10;
    for (std::size_t i = 0; i < GetParam().shown.size(); ++i) {
      engine::GameObject& item = h.object("Item", &column.object());
      item.add<ui::RectTransform>().set_anchored_position({5, -999});
      item.set_active(GetParam().shown[i]);
      column.items.push_back(item.ref());
      items.push_back(&item);
    }
  });
  h.step();
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_FLOAT_EQ(items[i]->get<ui::RectTransform>()->anchored_position().y, GetParam().y[i]) << i;
    EXPECT_FLOAT_EQ(items[i]->get<ui::RectTransform>()->anchored_position().x, 5) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Hidden, ColumnLayoutTest,
                         ::testing::Values(HiddenCase{{true, true, true}, {100, 90, 80}},
                                           HiddenCase{{true, false, true}, {100, -999, 90}},
                                           HiddenCase{{false, true, true}, {-999, 100, 90}}));

}  // namespace
