// Which button of a menu the players take for the one that is due: the only
// child that takes a click, and none while no child or several do.
#include "app/players/scene_reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "tests/support/harness.h"

namespace {

// How a child of the menu stands.
enum class Child { takes_clicks, switched_off, hidden, no_button };

struct OnlyClickableCase {
  std::vector<Child> children;
  int expected;  // the index of the child found, or -1 for none
};
void PrintTo(const OnlyClickableCase& c, std::ostream* out) { *out << c.children.size() << " children"; }

class OnlyClickableChild : public ::testing::TestWithParam<OnlyClickableCase> {};

TEST_P(OnlyClickableChild, IsTheOneChildTakingAClick) {
  testing_support::Harness h;
  engine::GameObject& menu = h.world.create_object("Menu");
  std::vector<const engine::GameObject*> made;
  for (const Child kind : GetParam().children) {
    engine::GameObject& child = h.world.create_object("Button" + std::to_string(made.size()), &menu);
    if (kind != Child::no_button) child.add<ui::Button>().set_enabled(kind != Child::switched_off);
    child.set_active(kind != Child::hidden);
    made.push_back(&child);
  }
  const engine::GameObject* expected = GetParam().expected < 0 ? nullptr : made.at(GetParam().expected);
  EXPECT_EQ(players::only_clickable_child(menu), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, OnlyClickableChild,
    ::testing::Values(OnlyClickableCase{{}, -1},
                      OnlyClickableCase{{Child::switched_off, Child::hidden, Child::no_button}, -1},
                      OnlyClickableCase{{Child::switched_off, Child::takes_clicks, Child::no_button}, 1},
                      OnlyClickableCase{{Child::takes_clicks, Child::hidden, Child::takes_clicks}, -1},
                      OnlyClickableCase{{Child::hidden, Child::switched_off, Child::takes_clicks}, 2}));

}  // namespace
