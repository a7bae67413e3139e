// The instruction line of a step: it shows under the title while its step's
// panel is out, and when two panels are out at once only the line of the one
// that came out last shows, so the player never reads two instructions.
#include "content/step_instruction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menu_kit.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace {

namespace menu_kit = content::menu_kit;
namespace step_instruction = content::step_instruction;

struct StepInstructionTest : ::testing::Test {
  StepInstructionTest() {
    h.world.build([&] {
      engine::GameObject& canvas = menu_kit::canvas(h.world, "Canvas");
      engine::GameObject& tools = menu_kit::element(h.world, "Tools", canvas, {0, 0}, {1920, 1080});
      first = &menu_kit::element(h.world, "Pump", tools, {300, 0}, {100, 100});
      second = &menu_kit::element(h.world, "Press", tools, {-300, 0}, {100, 100});
      first_line = &step_instruction::show_with(h.world, *first, "Carry the bottle");
      second_line = &step_instruction::show_with(h.world, *second, "Hold it there");
      first->set_active(false);
      second->set_active(false);
    });
    h.step();
  }
  // The words of every line on screen.
  std::vector<std::string> lines_shown() const {
    std::vector<std::string> out;
    for (const ui::Text* text : h.world.find_all_live<ui::Text>())
      if (text->object().active_in_hierarchy()) out.push_back(text->text);
    return out;
  }

  testing_support::Harness h;
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  ui::Text* first_line = nullptr;
  ui::Text* second_line = nullptr;
};

TEST_F(StepInstructionTest, ShowsWithItsPanelAndGoesWithIt) {
  EXPECT_EQ(lines_shown(), std::vector<std::string>{});
  first->set_active(true);
  h.step();
  EXPECT_EQ(lines_shown(), std::vector<std::string>{"Carry the bottle"});
  first->set_active(false);
  h.step();
  EXPECT_EQ(lines_shown(), std::vector<std::string>{});
}

TEST_F(StepInstructionTest, TheLineOfThePanelShownLastIsTheOneThatShows) {
  second->set_active(true);
  h.step();
  first->set_active(true);  // built first, shown last
  h.step();
  EXPECT_EQ(lines_shown(), std::vector<std::string>{"Carry the bottle"});
  first->set_active(false);
  h.step();
  EXPECT_EQ(lines_shown(), std::vector<std::string>{"Hold it there"}) << "the panel still out has its line back";
}

TEST_F(StepInstructionTest, EveryLineSitsInTheSamePlaceWhereverItsPanelIs) {
  for (engine::GameObject* panel : {first, second}) panel->set_active(true);
  h.step();
  EXPECT_EQ(first_line->object().world_position().x, second_line->object().world_position().x);
  EXPECT_EQ(first_line->object().world_position().y, second_line->object().world_position().y);
  EXPECT_EQ(first_line->font_size, second_line->font_size);
}

TEST_F(StepInstructionTest, AGonePanelTakesItsLineWithIt) {
  first->set_active(true);
  h.step();
  h.world.destroy(*first);
  h.step(2);
  EXPECT_EQ(lines_shown(), std::vector<std::string>{});
}

}  // namespace
