/*
 * Checks how the world's object tree is turned into scene records and into JSON text. The tests
 * build a small canvas, run one frame, then read the dump in its fixed order, parents before their
 * children.
 */
#include "platform/desktop/scene_dump.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "tests/platform/desktop/desktop_fixture.h"

namespace {

class SceneDumpTest : public desktop_testing::DrawFixture {};

TEST_F(SceneDumpTest, RecordsFollowTheHierarchyWithFlagsComponentsAndRects) {
  engine::GameObject& menu = element("Menu", {0, 0}, {400, 200});
  solid("Wash", {-100, 0}, {100, 50}, {1, 1, 1, 1}).object().set_parent(&menu);
  // Only the menu is switched off; its child keeps its own flag, which is what separates active
  // from active_self below.
  menu.set_active(false);
  h.world.create_object("Manager");
  h.step();
  const auto records = desktop::scene_records(h.world);
  std::vector<std::string> paths;
  for (const auto& r : records) paths.push_back(r.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Menu", "Canvas/Menu/Wash", "Manager"}));
  EXPECT_FALSE(records[1].active);
  EXPECT_FALSE(records[1].active_self);
  EXPECT_FALSE(records[2].active) << "inactive through its parent";
  EXPECT_TRUE(records[2].active_self);
  EXPECT_EQ(records[2].components, (std::vector<std::string>{"ui::RectTransform", "ui::Image"}));
  ASSERT_TRUE(records[2].screen_rect);
  // Left edge of the child: the menu's centre is at 960, the child sits 100 to the left of it, and
  // half its width of 100 is 50, so 960 - 100 - 50 = 810.
  EXPECT_NEAR(records[2].screen_rect->min.x, 960 - 150, 0.5);
  EXPECT_FALSE(records[3].screen_rect);
}

TEST_F(SceneDumpTest, JsonLinesParseOneObjectEach) {
  solid("Box", {0, 0}, {100, 100}, {1, 1, 1, 1});
  h.step();
  std::istringstream lines(desktop::scene_json_lines(h.world));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    const auto j = nlohmann::json::parse(line);
    EXPECT_TRUE(j.contains("path"));
    EXPECT_TRUE(j.contains("active"));
    EXPECT_TRUE(j.contains("components"));
    ++count;
  }
  // One line for the canvas and one for the box.
  EXPECT_EQ(count, 2);
  const auto box = nlohmann::json::parse(desktop::scene_json_array(h.world))[1];
  EXPECT_EQ(box["path"], "Canvas/Box");
  EXPECT_NEAR(box["rect"]["height"].get<double>(), 100, 0.5);
}

}  // namespace
